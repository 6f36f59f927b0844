#!/usr/bin/env python3
"""Writes the texts passed to tq::text("...") or tq::text("...", "disambiguation") (with a count
as a last argument: plural forms) (context
"Tessaquill") as QT_TRANSLATE_NOOP(3) lines that lupdate reads, since lupdate does not know
tq::text itself. A comment right above the line of a call that starts "// Translators:" is a
note for translators; it reaches the .ts file as lupdate's own "//:" comment (<extracomment>),
which leaves the message's key and its translations as they are. (A "//:" in the sources would
be read by lupdate too, and dropped with a warning, since it knows no tq::text to give it to.)

usage: translations_extract.py LISTFILE OUT.cpp   (LISTFILE: one source path per line)
"""
import re
import sys

STRINGS = r'((?:"(?:[^"\\\n]|\\.)*"\s*)+)'
# A third argument (or a second that is not a literal) is a count: the text has plural forms.
CALL = re.compile(r'\btext\(\s*' + STRINGS + r'(?:,\s*' + STRINGS + r')?(\)|,\s*(?=[^\s"]))')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


NOTE = "Translators:"


def note_above(src, at):
    """The "// Translators:" comment right above the line that holds position `at`, as one line."""
    lines = src[: src.rfind("\n", 0, at) + 1].splitlines()
    block = []
    while lines and lines[-1].strip().startswith("//"):
        block.insert(0, lines.pop().strip()[2:].strip())
        if block[0].startswith(NOTE):
            return " ".join(block)[len(NOTE):].strip()
    return ""


def main():
    listfile, out = sys.argv[1], sys.argv[2]
    seen = []
    notes = {}
    for path in open(listfile, encoding="utf-8").read().split():
        try:
            src = open(path, encoding="utf-8").read()
        except OSError:
            continue
        for m in CALL.finditer(src):
            joined = "".join(LITERAL.findall(m.group(1)))
            meaning = "".join(LITERAL.findall(m.group(2))) if m.group(2) else None
            numerus = m.group(3) != ")"
            key = (joined, meaning, numerus)
            if key not in seen:
                seen.append(key)
            note = note_above(src, m.start())
            if note and key not in notes:
                notes[key] = note
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated for lupdate: the texts of tq::text().\n")
        for s, meaning, numerus in seen:
            n = "_N" if numerus else ""
            if (s, meaning, numerus) in notes:
                f.write(f"//: {notes[(s, meaning, numerus)]}\n")
            if meaning is None:
                f.write(f'QT_TRANSLATE{n}_NOOP("Tessaquill", "{s}");\n')
            else:
                f.write(f'QT_TRANSLATE{n}_NOOP3("Tessaquill", "{s}", "{meaning}");\n')
    print(f"{len(seen)} texts of tq::text()", file=sys.stderr)


if __name__ == "__main__":
    main()
