#!/usr/bin/env python3
"""Writes the first inputs of the value-text fuzz corpus: every value text
that the tests of the reader and of the command line use, reading lines as
the window writes them (each colour of each multiplier, tolerance and
coefficient band, from the program's --colors), and typical lines of parts
lists and shop descriptions.

    tests/fuzz/make-seed-corpus.py PROGRAM [CORPUS]

Run when the corpus was started; its files are kept in the repository and
nothing in the build reads the tests this way. Each file is named by the
SHA-1 of what it holds, as libFuzzer names the inputs it adds, so a text
already there is not written twice.
"""
import hashlib
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
TESTS = HERE.parent

# Lines as parts lists, shops and schematics write a resistor; the reader is
# meant to take many of them, and to refuse the rest with a reason.
PARTS_LIST_LINES = [
    "10K 1% 0.125W 0603",
    "RES 10K OHM 5% 1/4W AXIAL",
    "4k7 J",
    "R 4k7 1/4W",
    "560 ohms 1/2W",
    "CFR-25JB-52-4K7",
    "1 mOhm",
    "0R",
    "0R0",
    "100R 1% 0805",
    "2.2M 5% 1/8W",
    "10 kΩ ±1% 0,25 W 1206",
    "470Ω 5% 250mW",
    "22R 0402 1% 1/16W",
    "1K5 F",
    "4.7K OHM 1/4W 5% CARBON FILM",
    "RES SMD 10K OHM 1% 1/10W 0603",
    "10K 1% 50PPM",
    "R1 10k",
    "33 Ω ± 5 % 200 V",
    "1M 0.1% 25ppm/K 0805",
    "4k7\t1%",
    "4k7 5%\n",
    "4k7\r\n1k\r\n",
]

C_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def decoded(body):
    """The text of a C++ string literal's body."""
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c.encode())
            i += 1
            continue
        kind = body[i + 1]
        if kind == "x":
            digits = re.match(r"[0-9A-Fa-f]+", body[i + 2:]).group()
            out.append(bytes([int(digits, 16)]))
            i += 2 + len(digits)
        elif kind in "uU":
            width = 4 if kind == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)).encode())
            i += 2 + width
        else:
            out.append(C_ESCAPES[kind].encode())
            i += 2
    return b"".join(out)


TOKEN = re.compile(
    r'"((?:[^"\\]|\\.)*)"|\'((?:[^\'\\]|\\.)*)\'|(\d+)|([A-Za-z_][\w:]*)|(//[^\n]*)|(\S)')


def tokens(source):
    """Strings (adjacent ones joined), characters, numbers, names and signs."""
    result = []
    for match in TOKEN.finditer(source):
        string, char, number, name, comment, sign = match.groups()
        if comment is not None:
            continue
        if string is not None:
            if result and result[-1][0] == "str":
                result[-1] = ("str", result[-1][1] + decoded(string))
            else:
                result.append(("str", decoded(string)))
        elif char is not None:
            result.append(("char", decoded(char)))
        elif number is not None:
            result.append(("num", int(number)))
        elif name is not None:
            result.append(("name", name))
        else:
            result.append(("sign", sign))
    return result


def text_at(toks, i):
    """The text an expression starting at toks[i] makes, and where it ends:
    strings joined with +, std::string(N, 'c'), std::string("...", N) and
    Repeated("...", N). None where it is no such text."""
    parts = []
    while True:
        kind, value = toks[i]
        if kind == "str":
            parts.append(value)
            i += 1
        elif kind == "name" and value in ("std::string", "Repeated"):
            args = toks[i + 2:i + 5]  # after the name and "("
            if args[0][0] == "num" and args[2][0] == "char":
                parts.append(args[2][1] * args[0][1])
            elif args[0][0] == "str" and args[2][0] == "num":
                parts.append(args[0][1] * args[2][1] if value == "Repeated"
                             else args[0][1][:args[2][1]])
            else:
                return None, i
            i += 6
        else:
            return None, i
        if toks[i] != ("sign", "+"):
            return b"".join(parts), i
        i += 1


def reader_test_texts(source):
    """The texts of the reader's tables: the second element of a named case
    ({"name", TEXT, bands, ...}), the first of a case with no name
    ({TEXT, number, ...}), and the text handed to Bands() and to the readers
    of a tolerance and a coefficient."""
    toks = tokens(source)
    texts = []
    for i, (kind, value) in enumerate(toks):
        if (kind, value) == ("sign", "{") and toks[i + 1][0] in ("str", "name"):
            first, end = text_at(toks, i + 1)
            if first is None or toks[end] != ("sign", ","):
                continue
            second, after = text_at(toks, end + 1)
            if second is not None and toks[after] == ("sign", ",") and toks[after + 1][0] == "num":
                texts.append(second)
            elif toks[end + 1][0] in ("num", "sign"):
                texts.append(first)
        elif kind == "name" and value in ("Bands", "ReadToleranceText", "ReadTempCoefficientText"):
            if toks[i + 1] == ("sign", "(") and toks[i + 2][0] == "str":
                texts.append(toks[i + 2][1])
    return texts


def reading_lines(text):
    """Reading lines in expected output: "R= ..." up to the line's end."""
    return [line.encode() for line in re.findall(r"R= [^\n\"]*", text)]


def command_line_test_texts(source):
    """--value's text in the argument lists, and the reading lines expected."""
    toks = tokens(source)
    texts = []
    for i, (kind, value) in enumerate(toks):
        if kind != "str":
            continue
        if value == b"--value" and toks[i + 1] == ("sign", ",") and toks[i + 2][0] == "str":
            texts.append(toks[i + 2][1])
        elif value.startswith(b"--value="):
            texts.append(value[len(b"--value="):])
        texts += reading_lines(value.decode(errors="replace"))
    return texts


def shell_words(word):
    """A word of the script as the shell passes it: "..." and $'...' quoted."""
    if word.startswith("$'"):
        return decoded(word[2:-1])
    return word.strip('"').encode()


def command_line_script_texts(source):
    """--value's text in the program's arguments (a description of a case
    starts with a quote: "--value 4k7"), and the reading lines expected."""
    source = re.sub(r"(?m)^\s*#.*$", "", source)
    texts = [shell_words(w) for w in
             re.findall(r"(?<!\")--value[= ](\$'[^']*'|\"[^\"]*\"|[^\s\"']+)", source)]
    return texts + reading_lines(source)


def window_reading_lines(program):
    """The reading line of every colour that each multiplier, tolerance and
    coefficient band offers, the other bands as on a common resistor."""
    usual = {3: ["yellow", "violet", "red"],
             4: ["yellow", "violet", "red", "gold"],
             5: ["yellow", "violet", "black", "brown", "brown"],
             6: ["brown", "black", "black", "red", "brown", "red"]}
    varied = {3: [2], 4: [2, 3], 5: [3, 4], 6: [3, 4, 5]}  # band 1 is 0
    colours = ["black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey",
               "white", "gold", "silver"]
    lines = []
    for count, bands in usual.items():
        for band in varied[count]:
            for colour in colours:
                chosen = bands[:band] + [colour] + bands[band + 1:]
                answer = subprocess.run([program, "--colors", *chosen], capture_output=True)
                if answer.returncode == 0:  # a colour the band offers
                    lines.append(answer.stdout.split(b"\n")[0])
    return lines


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = sys.argv[1]
    corpus = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else HERE / "corpus"
    def test_source(path):
        return (TESTS / path).read_text(encoding="utf-8")

    texts = (reader_test_texts(test_source("reading/ValueTextTest.cpp"))
             + command_line_test_texts(test_source("app/CommandLineTest.cpp"))
             + command_line_script_texts(test_source("app/command-line.sh"))
             + window_reading_lines(program)
             + [line.encode() for line in PARTS_LIST_LINES])
    corpus.mkdir(parents=True, exist_ok=True)
    written = 0
    for text in dict.fromkeys(texts):
        path = corpus / hashlib.sha1(text).hexdigest()
        if not path.exists():
            path.write_bytes(text)
            written += 1
    print(f"{len(set(texts))} texts, {written} new in {corpus}")


if __name__ == "__main__":
    main()
