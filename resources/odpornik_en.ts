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
