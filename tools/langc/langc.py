#!/usr/bin/env python3
r"""Turns a list of texts into a language file: langc.py EN.txt EN.lang

The list is UTF-8 with one key=text a line, where \n is a line break. Blank lines and # comments are skipped.
"""

import base64
import sys
from pathlib import Path

CLASS_ALIAS = b"ArrayOf_soapenc_string"


def read_texts(source):
    texts = {}
    for number, line in enumerate(source.read_text(encoding="utf-8-sig").split("\n"), start=1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        key, equals, text = line.partition("=")
        if not equals or key.split() != [key]:
            sys.exit(f"{source}:{number}: expected key=text")
        if key != key.lower():
            sys.exit(f"{source}:{number}: {key} has capitals, so no lookup would find it")
        if key in texts:
            sys.exit(f"{source}:{number}: {key} is given twice")
        texts[key] = text.replace(r"\n", "\n")
    return texts


def length(count):
    """AMF 3's header of a string or an array, in its forms of up to three bytes."""
    header = count << 1 | 1
    assert header < 1 << 21
    return bytes([header >> shift & 0x7F | 0x80 for shift in (14, 7) if header >> shift] + [header & 0x7F])


def string(data):
    return length(len(data)) + data


def encode(texts):
    """An externalizable AMF 3 object whose body is the array of the lines, each in Base64."""
    lines = [b"\x06" + string(base64.b64encode(f"{key}={text}".encode())) for key, text in texts.items()]
    array = b"\x09" + length(len(lines)) + string(b"") + b"".join(lines)
    return b"\x0a\x07" + string(CLASS_ALIAS) + array


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, target = map(Path, sys.argv[1:])
    content = encode(read_texts(source))
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(content)
