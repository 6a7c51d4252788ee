<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>prázdný</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>BandColors</name>
    <message>
        <source>Černá</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Hnědá</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Červená</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Oranžová</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Žlutá</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Zelená</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Modrá</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fialová</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Šedá</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Bílá</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Zlatá</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Stříbrná</source>
        <translation>Silver</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Použití: odpornik [--help | --version]
         odpornik --value HODNOTA [--bands N]
         odpornik --colors BARVA...
         odpornik --list [SOUBOR] [--bands N]</source>
        <translation>Usage:   odpornik [--help | --version]
         odpornik --value VALUE [--bands N]
         odpornik --colors COLOUR...
         odpornik --list [FILE] [--bands N]</translation>
    </message>
    <message>
        <source>Odpornik určí hodnotu rezistoru podle jeho barevných proužků. Je to program
s okny pro grafické prostředí (X11 nebo Wayland); soubor čte jen s --list.
S --value, --colors nebo --list odpoví bez okna, jinak ostatní argumenty
přehlíží.</source>
        <translation>Odpornik reads a resistor&apos;s value from its colour bands. It is a windowed
program for a graphical desktop (X11 or Wayland); it reads a file only with
--list. With --value, --colors or --list it answers without a window, else
it passes over any other argument.</translation>
    </message>
    <message>
        <source>vypíše tento návod a skončí</source>
        <translation>prints this help and exits</translation>
    </message>
    <message>
        <source>vypíše verzi a skončí</source>
        <translation>prints the version and exits</translation>
    </message>
    <message>
        <source>--value HODNOTA</source>
        <translation>--value VALUE</translation>
    </message>
    <message>
        <source>vypíše barvy proužků hodnoty a řady E, které ji mají</source>
        <translation>prints the band colours of a value and its E series</translation>
    </message>
    <message>
        <source>počet proužků, 3 až 6</source>
        <translation>the band count, 3 to 6</translation>
    </message>
    <message>
        <source>--colors BARVA...</source>
        <translation>--colors COLOUR...</translation>
    </message>
    <message>
        <source>vypíše hodnotu 3 až 6 barev</source>
        <translation>prints the value of 3 to 6
colours (Žlutá, zluta, yellow)</translation>
    </message>
    <message>
        <source>--list [SOUBOR]</source>
        <translation>--list [FILE]</translation>
    </message>
    <message>
        <source>odpoví tabulkou CSV na každý řádek seznamu součástek ze
souboru nebo ze standardního vstupu (bez souboru nebo -)</source>
        <translation>answers every row of a parts list from the file or
standard input (no file, or -) with a CSV table</translation>
    </message>
    <message>
        <source>Hodnota: 4k7, 4,7k, 4.7 kΩ, 4700, R47, 1M5, 2G2, 4.7meg, 4.7e3, případně
s tolerancí (5%, 4k7 J) a teplotním součinitelem (50 ppm/°C), i jako řádek
seznamu součástek (RES 10K OHM 5% 1/4W AXIAL); malé m pro mega neplatí,
pište M. Bez --bands: 6 proužků s teplotním součinitelem, 3 s 20%, jinak 4
pro dvě platné číslice a 5 pro tři, a kde ty hodnotu neukážou, nejméně
proužků, které ji ukážou.</source>
        <translation>The value: 4k7, 4,7k, 4.7 kΩ, 4700, R47, 1M5, 2G2, 4.7meg, 4.7e3, with an
optional tolerance (5%, 4k7 J) and temperature coefficient (50 ppm/°C), also
as a line of a parts list (RES 10K OHM 5% 1/4W AXIAL); a lower-case m is
refused, write M for mega. Without --bands: 6 bands with a temperature
coefficient, 3 with 20%, else 4 for up to two significant digits, 5 for
three, and where those cannot show the value, the fewest bands that can.</translation>
    </message>
    <message>
        <source>Seznam: CSV (UTF-8, čárky nebo středníky) se záhlavím, v němž je sloupec
Value, Hodnota nebo Val, případně i Reference, Ref nebo Designator a Qty,
Quantity nebo Počet; jinak jedna hodnota na řádek. Odpověď: CSV se sloupci
{reference} a {quantity} (má-li je seznam), {text}, {bands}, {colors}, {value}, {series}
a {reason} (proč řádek nelze ukázat); takový řádek ohlásí i na chybový výstup.</source>
        <translation>The list: CSV (UTF-8, commas or semicolons) with a header that has a Value,
Hodnota or Val column, and optionally Reference, Ref or Designator and Qty,
Quantity or Počet; else one value per line. The answer: CSV with the columns
{reference} and {quantity} (where the list has them), {text}, {bands}, {colors},
{value}, {series} and {reason} (why a row cannot be shown); such a row is
reported on standard error as well.</translation>
    </message>
    <message>
        <source>Příklady</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>  odpornik --value 4k7
    4 proužky: Žlutá, Fialová, Červená, Zlatá
    R= 4,7 kiloohmů 5%
    řady E: E6, E12, E24, E192
  odpornik --value &quot;10k 1% 50ppm&quot;
  odpornik --value 4k7 --bands 5
  odpornik --colors žlutá fialová černá hnědá hnědá
    R= 4,70 kiloohmů 1%
    řady E: E6, E12, E24, E192
  odpornik --list soucastky.csv &gt; barvy.csv
  echo 220 | odpornik --list
    Text,Proužky,Barvy,Hodnota,Řady E,Důvod
    220,4,&quot;Červená, Červená, Hnědá, Zlatá&quot;,R= 220 ohmů 5%,&quot;E6, E12, E24&quot;,</source>
        <translation>  odpornik --value 4k7
    4 bands: Yellow, Violet, Red, Gold
    R= 4.7 kiloohms 5%
    E series: E6, E12, E24, E192
  odpornik --value &quot;10k 1% 50ppm&quot;
  odpornik --value 4k7 --bands 5
  odpornik --colors yellow violet black brown brown
    R= 4.70 kiloohms 1%
    E series: E6, E12, E24, E192
  odpornik --list parts.csv &gt; colours.csv
  echo 220 | odpornik --list
    Text,Bands,Colours,Value,E series,Reason
    220,4,&quot;Red, Red, Brown, Gold&quot;,R= 220 ohms 5%,&quot;E6, E12, E24&quot;,</translation>
    </message>
    <message>
        <source>Návratový kód</source>
        <translation>Exit code</translation>
    </message>
    <message>
        <source>hodnotu nelze ukázat</source>
        <translation>cannot be shown</translation>
    </message>
    <message>
        <source>s --list některý řádek</source>
        <translation>with --list, any row</translation>
    </message>
    <message>
        <source>chybné použití</source>
        <translation>wrong use</translation>
    </message>
    <message>
        <source>s --list i soubor, který nelze číst, nebo CSV bez sloupce hodnot</source>
        <translation>with --list also a file that cannot be read, or CSV without a value column</translation>
    </message>
    <message>
        <source>neznámý argument „{argument}“ (viz odpornik --help)</source>
        <translation>unknown argument &apos;{argument}&apos; (see odpornik --help)</translation>
    </message>
    <message>
        <source>{option} je uvedeno dvakrát</source>
        <translation>{option} is given twice</translation>
    </message>
    <message>
        <source>{first} a {second} nejdou spolu</source>
        <translation>{first} and {second} do not go together</translation>
    </message>
    <message>
        <source>za --value chybí hodnota, například --value 4k7</source>
        <translation>--value needs a value, for example --value 4k7</translation>
    </message>
    <message>
        <source>za --bands chybí počet proužků, 3 až 6</source>
        <translation>--bands needs a band count, 3 to 6</translation>
    </message>
    <message>
        <source>--bands bere počet proužků 3 až 6, ne „{text}“</source>
        <translation>--bands takes a band count of 3 to 6, not &apos;{text}&apos;</translation>
    </message>
    <message>
        <source>--bands ke --colors nepatří: počet proužků je počet barev</source>
        <translation>--bands does not go with --colors: the band count is the number of colours</translation>
    </message>
    <message>
        <source>--colors bere 3 až 6 barev, ne {count}</source>
        <translation>--colors takes 3 to 6 colours, not {count}</translation>
    </message>
    <message>
        <source>--bands patří k --value nebo --list</source>
        <translation>--bands goes with --value or --list</translation>
    </message>
    <message>
        <source>potřebuje grafické prostředí, ale není nastaveno DISPLAY ani WAYLAND_DISPLAY</source>
        <translation>needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>nelze se spojit s grafickým prostředím ({where})</source>
        <translation>cannot connect to the graphical desktop ({where})</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Proužky</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Řady E</source>
        <translation>E series</translation>
    </message>
    <message>
        <source>Důvod</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>standardní vstup nelze číst</source>
        <translation>cannot read standard input</translation>
    </message>
    <message>
        <source>soubor „{file}“ neexistuje</source>
        <translation>the file &apos;{file}&apos; does not exist</translation>
    </message>
    <message>
        <source>„{file}“ je složka, ne soubor</source>
        <translation>&apos;{file}&apos; is a folder, not a file</translation>
    </message>
    <message>
        <source>soubor „{file}“ nelze číst</source>
        <translation>cannot read the file &apos;{file}&apos;</translation>
    </message>
    <message>
        <source>„{name}“</source>
        <translation>&apos;{name}&apos;</translation>
    </message>
    <message>
        <source>řádek {line}: v záhlaví chybí sloupec Value, Hodnota nebo Val; jsou v něm {names}</source>
        <translation>line {line}: the header has no Value, Hodnota or Val column; it has {names}</translation>
    </message>
    <message>
        <source>řádek {line}: {reason}</source>
        <translation>line {line}: {reason}</translation>
    </message>
    <message>
        <source>řady E: {series}</source>
        <translation>E series: {series}</translation>
    </message>
    <message>
        <source>žádná</source>
        <translation>none</translation>
    </message>
    <message>
        <source>„{name}“ není barva proužku; barvy jsou {colors}</source>
        <translation>&apos;{name}&apos; is not a band colour; the colours are {colors}</translation>
    </message>
    <message>
        <source>{band}.proužek na {bands} proužcích nemá barvu {color}, jen {offered}</source>
        <translation>band {band} of {bands} has no {color}, only {offered}</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Tento program slouží pro 
zjišťování hodnoty rezistoru 
pomocí barevného kódu.</source>
        <translation>This program is for reading
the value of a resistor
from its colour code.</translation>
    </message>
    <message>
        <source>Tento program slouží k určení číselné hodnoty rezistoru pomocí barevného kódu, 
který je nakreslen na těle rezistoru.

Nejprve podle počtu proužků na rezistoru přepněte na odpovídající kartu (3, 4, 5 
nebo 6 proužků). Potom najeďte myší na barvu, která se shoduje s barvou na 
rezistoru a klikněte levým tlačítkem myši. Tato barva se zobrazí na nakresleném 
rezistoru a současně se nad obrázkem zobrazí hodnota odpovídající vybrané barvě. 

Takto poračujte do doby, než se barvy na nakresleném rezisoru shodují s barvami 
skutečného rezistoru.

Pak už jen přečtěte hodnotu rezistoru (i s jeho tolerancí), která je zobrazena nad 
obrázkem rezistoru.</source>
        <translation>This program reads a resistor's value from the colour code painted on its body.

First bring to the front the tab for the number of bands on the resistor
(3, 4, 5 or 6 bands). Then point the mouse at the colour that matches the one
on the resistor and click the left mouse button. That colour appears on the
resistor in the picture, and the value of the colours chosen so far appears
above the picture.

Go on like this until the colours on the resistor in the picture match those
of the real resistor.

Then just read the resistor's value, with its tolerance, above its picture.</translation>
    </message>
    <message>
        <source>Číslo se znakem procent udává hodnotu povolené 
odchylky od jmenovité hodnoty odporu rezistoru.

Např. když je dána hodnota 56 kiloohmů 2%, znamená 
to, že se skutečná hodnota odporu může pohybovat     
v rozmezí 2%, tj. 54,880 kiloohmů až 57,120 kiloohmů. </source>
        <translation>The number with the percent sign is the permitted
deviation from the resistor's nominal resistance.

For example, 56 kiloohms 2% means that the actual
resistance may lie anywhere within 2%, that is from
54.88 kiloohms to 57.12 kiloohms.</translation>
    </message>
    <message>
        <source>Pokud rezistor obsahuje šestý barevný proužek, 
tak to znamená, že je na něm vyznačen teplotní 
koeficient udávaný v ppm/°C. 

Bohužel zatím přesně nevím, co to znamená, ale 
asi to bude závislost odporu na okolní teplotě.</source>
        <translation>If a resistor has a sixth colour band, the band
gives its temperature coefficient, in ppm/°C.

Sadly I do not know yet exactly what that
means, but it is probably how the resistance
changes with the temperature around it.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  O programu</source>
        <translation>  About</translation>
    </message>
    <message>
        <source>  Návod k použití</source>
        <translation>  Instructions</translation>
    </message>
    <message>
        <source>  Procenta</source>
        <translation>  Percentage</translation>
    </message>
    <message>
        <source>  ppm/°C</source>
        <translation>  ppm/°C</translation>
    </message>
</context>
<context>
    <name>GridLayout</name>
    <message>
        <source>{band}.proužek</source>
        <translation>Band {band}</translation>
    </message>
    <message>
        <source>3 proužky</source>
        <translation>3 bands</translation>
    </message>
    <message>
        <source>4 proužky</source>
        <translation>4 bands</translation>
    </message>
    <message>
        <source>5 proužků</source>
        <translation>5 bands</translation>
    </message>
    <message>
        <source>6 proužků</source>
        <translation>6 bands</translation>
    </message>
</context>
<context>
    <name>ReadingLine</name>
    <message>
        <source>0,5%</source>
        <translation>0.5%</translation>
    </message>
    <message>
        <source>0,25%</source>
        <translation>0.25%</translation>
    </message>
    <message>
        <source>0,1%</source>
        <translation>0.1%</translation>
    </message>
    <message>
        <source>0,05%</source>
        <translation>0.05%</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source> ohmů</source>
        <translation> ohms</translation>
    </message>
    <message>
        <source>0 ohmů</source>
        <translation>0 ohms</translation>
    </message>
    <message>
        <source> kiloohmů</source>
        <translation> kiloohms</translation>
    </message>
    <message>
        <source>0 kiloohmů</source>
        <translation>0 kiloohms</translation>
    </message>
    <message>
        <source> Megaohmů</source>
        <translation> megaohms</translation>
    </message>
    <message>
        <source>0 Megaohmů</source>
        <translation>0 megaohms</translation>
    </message>
    <message>
        <source> Gigaohmů</source>
        <translation> gigaohms</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Text není hodnota odporu. Napište ji například jako 4k7, 4,7 kΩ, 470R, R47, 1M5 nebo 4,7 kiloohmů 5%.</source>
        <translation>The text is not a resistance. Write one, for example, as 4k7, 4.7 kΩ, 470R, R47, 1M5 or 4.7 kiloohms 5%.</translation>
    </message>
    <message>
        <source>Text není v kódování UTF-8. Napište hodnotu znovu, například 4k7.</source>
        <translation>The text is not valid UTF-8. Write the value again, for example 4k7.</translation>
    </message>
    <message>
        <source>Text je delší než 64 znaků. Napište jen hodnotu, například 4k7 5%.</source>
        <translation>The text is longer than 64 characters. Write the value alone, for example 4k7 5%.</translation>
    </message>
    <message>
        <source>Malé m znamená mili, ale mnozí jím píší mega. Megaohmy napište velkým M, například 4M7.</source>
        <translation>A lower-case m means milli, but many write mega with it. Write megaohms with a capital M, for example 4M7.</translation>
    </message>
    <message>
        <source>Odpor 0 Ω je propojka s jediným černým proužkem; zde se ukazují rezistory se 3 až 6 proužky.</source>
        <translation>A 0 Ω part is a jumper with a single black band; here resistors of 3 to 6 bands are shown.</translation>
    </message>
    <message>
        <source>Odpor nemůže být záporný. Napište hodnotu bez znaménka minus.</source>
        <translation>A resistance cannot be negative. Write the value without the minus sign.</translation>
    </message>
    <message>
        <source>„{part}“ nelze přečíst: není to hodnota, tolerance, teplotní součinitel, pouzdro, výkon ani napětí. Opravte to, nebo to vynechte.</source>
        <translation>Cannot read &apos;{part}&apos;: it is not a value, a tolerance, a temperature coefficient, a size, a power or a voltage. Correct it or leave it out.</translation>
    </message>
    <message>
        <source>Text má dvě hodnoty, „{other}“ a „{part}“. Napište jen jednu.</source>
        <translation>The text has two values, &apos;{other}&apos; and &apos;{part}&apos;. Write only one.</translation>
    </message>
    <message>
        <source>„{part}“ je v textu navíc: text už udává „{other}“. Napište každý údaj jen jednou.</source>
        <translation>&apos;{part}&apos; is one too many: the text already gives &apos;{other}&apos;. Give each only once.</translation>
    </message>
    <message>
        <source>Text lze přečíst dvakrát: {first} v pouzdře {part}, nebo {second} v pouzdře {other}. Napište k hodnotě jednotku, například „{other} Ω“.</source>
        <translation>The text reads two ways: {first} in a {part} case, or {second} in a {other} case. Write the value with its unit, for example &apos;{other} Ω&apos;.</translation>
    </message>
    <message>
        <source>Písmeno „{part}“ znamená toleranci jen za hodnotou s jednotkou nebo písmenem násobku, například 4k7 {part} nebo 470R {part}.</source>
        <translation>The letter &apos;{part}&apos; is a tolerance only after a value with its unit or multiplier letter, for example 4k7 {part} or 470R {part}.</translation>
    </message>
    <message>
        <source>Text má {lines}, okno čte jednu hodnotu. Celý seznam součástek přečte odpornik --list SOUBOR.</source>
        <translation>The text has {lines}, and the window reads one value. A whole parts list is read by odpornik --list FILE.</translation>
    </message>
    <message>
        <source>Rezistor má 3 až 6 proužků. Zvolte jeden z těchto počtů.</source>
        <translation>A resistor has 3 to 6 bands. Choose one of these counts.</translation>
    </message>
    <message>
        <source>Na {bands} proužcích jsou jen {digits} platné číslice. Nejbližší hodnoty, které lze zvolit, jsou {below} a {above}.</source>
        <translation>{bands} bands show only {digits} significant digits. The nearest values they show are {below} and {above}.</translation>
    </message>
    <message>
        <source>Na {bands} proužcích je nejmenší hodnota {above}.</source>
        <translation>The smallest value on {bands} bands is {above}.</translation>
    </message>
    <message>
        <source>Na {bands} proužcích je největší hodnota {below}.</source>
        <translation>The largest value on {bands} bands is {below}.</translation>
    </message>
    <message>
        <source>Tolerance {given} na {bands} proužcích není: {bands} proužky nemají proužek tolerance, jejich tolerance je vždy {offered}.</source>
        <translation>{bands} bands offer no tolerance of {given}: they have no tolerance band, their tolerance is always {offered}.</translation>
    </message>
    <message>
        <source>Tolerance {given} na {bands} proužcích není. Lze zvolit {offered}.</source>
        <translation>{bands} bands offer no tolerance of {given}. They offer {offered}.</translation>
    </message>
    <message>
        <source>Na {bands} proužcích není proužek teplotního součinitele, ten má jen 6 proužků.</source>
        <translation>{bands} bands have no temperature coefficient band; only 6 bands have one.</translation>
    </message>
    <message>
        <source>Teplotní součinitel {given} na {bands} proužcích není. Lze zvolit {offered}.</source>
        <translation>{bands} bands offer no temperature coefficient of {given}. They offer {offered}.</translation>
    </message>
    <message>
        <source> nebo </source>
        <translation> or </translation>
    </message>
    <message>
        <source> proužky</source>
        <translation> bands</translation>
    </message>
    <message>
        <source> proužků</source>
        <translation> bands</translation>
    </message>
    <message>
        <source> řádek</source>
        <translation> line</translation>
    </message>
    <message>
        <source> řádky</source>
        <translation> lines</translation>
    </message>
    <message>
        <source> řádků</source>
        <translation> lines</translation>
    </message>
    <message>
        <source>„{part}“: </source>
        <translation>&apos;{part}&apos;: </translation>
    </message>
    <message>
        <source> Pro tuto hodnotu zvolte {counts}.</source>
        <translation> For this value choose {counts}.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Ve schránce není žádný text, který by šlo vložit jako hodnotu.</source>
        <translation>The clipboard holds no text to paste as a value.</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>  Možnosti</source>
        <translation>  Options</translation>
    </message>
    <message>
        <source>3 proužky</source>
        <translation>3 bands</translation>
    </message>
    <message>
        <source>  3 proužky</source>
        <translation>  3 bands</translation>
    </message>
    <message>
        <source>4 proužky</source>
        <translation>4 bands</translation>
    </message>
    <message>
        <source>  4 proužky</source>
        <translation>  4 bands</translation>
    </message>
    <message>
        <source>5 proužků</source>
        <translation>5 bands</translation>
    </message>
    <message>
        <source>  5 proužků</source>
        <translation>  5 bands</translation>
    </message>
    <message>
        <source>6 proužků</source>
        <translation>6 bands</translation>
    </message>
    <message>
        <source>  6 proužků</source>
        <translation>  6 bands</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>  Pomoc</source>
        <translation>  Help</translation>
    </message>
    <message>
        <source>Návod k použití</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>  Návod k použití</source>
        <translation>  Instructions</translation>
    </message>
    <message>
        <source>Co znamená ...</source>
        <translation>What is ...</translation>
    </message>
    <message>
        <source>Hodnota se znakem %</source>
        <translation>A value with %</translation>
    </message>
    <message>
        <source>Co znamená hodnota se znakem %</source>
        <translation>What a value with % means</translation>
    </message>
    <message>
        <source>Hodnota se znaky ppm/°C</source>
        <translation>A value with ppm/°C</translation>
    </message>
    <message>
        <source>Co znamená hodnota se znaky PPM/°C</source>
        <translation>What a value with PPM/°C means</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>  O programu</source>
        <translation>  About</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>  Konec</source>
        <translation>  Exit</translation>
    </message>
</context>
<context>
    <name>TReadingPanel</name>
    <message>
        <source>Kopírovat	Ctrl+C</source>
        <translation>Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>Vložit hodnotu	Ctrl+V</source>
        <translation>Paste value	Ctrl+V</translation>
    </message>
</context>
</TS>
