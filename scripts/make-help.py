#!/usr/bin/env python3
"""Builds the help files navilune.htx (pages) and navilune.hix (index) from data/help/*.hlp.

A source file holds pages, each opened by a line "@ K0 K1 K2": the help context (menu-bar title
+ 1, pull-down item + 1, dialog field or sub-menu item + 1; 0 where there is no such level). A
key may be a range "3-14", giving one record per value, all showing the same page. Lines starting
with '#' outside a page are comments. Pages are at most 60 characters wide; a page longer than
PAGE_LINES is split, and each part but the last ends with the continuation marker "%N", N being
the continuation's record number counted from 1. Continuation records carry the keys 0 0 0 and
follow the others, which are sorted by their keys so that the records of one item stay together.

usage: make-help.py SOURCE_FOLDER OUTPUT_FOLDER
"""
import os
import sys

LINE_WIDTH = 60
PAGE_LINES = 16
MAX_RECORDS = 1024  # the reader's MAX_HELP_RECORDS


def fail(message):
    sys.exit("make-help: " + message)


def key_values(text, where):
    if "-" in text:
        low, high = text.split("-", 1)
        values = list(range(int(low), int(high) + 1))
    else:
        values = [int(text)]
    if not values or min(values) < 0:
        fail(f"{where}: bad key {text}")
    return values


def read_pages(folder):
    pages = []  # (list of key triples, lines)
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".hlp"):
            continue
        current = None
        with open(os.path.join(folder, name), encoding="ascii") as source:
            for number, raw in enumerate(source, 1):
                line = raw.rstrip("\r\n").rstrip()
                where = f"{name}:{number}"
                if line.startswith("@"):
                    parts = line[1:].split()
                    if len(parts) != 3:
                        fail(f"{where}: a page opens with '@ K0 K1 K2'")
                    keys = [(a, b, c) for a in key_values(parts[0], where)
                            for b in key_values(parts[1], where) for c in key_values(parts[2], where)]
                    current = (keys, [])
                    pages.append(current)
                elif current is None:
                    if line and not line.startswith("#"):
                        fail(f"{where}: text before the first page")
                else:
                    if len(line) > LINE_WIDTH:
                        fail(f"{where}: line longer than {LINE_WIDTH} characters")
                    if line.startswith("%"):
                        fail(f"{where}: a page line may not begin with '%'")
                    current[1].append(line)
    for keys, lines in pages:
        while lines and not lines[-1]:
            lines.pop()
        if not lines:
            fail(f"page {keys[0]} is empty")
    return pages


def build(pages):
    pages.sort(key=lambda page: min(page[0]))
    records = sorted((key, index) for index, (keys, _) in enumerate(pages) for key in keys)
    seen = set()
    for key, _ in records:
        if key in seen:
            fail(f"two pages for the context {key}")
        seen.add(key)
    # Split long pages; the parts after the first become continuation records.
    parts = []
    for _, lines in pages:
        chunks = [lines[i:i + PAGE_LINES - 1] for i in range(0, len(lines), PAGE_LINES - 1)]
        if len(lines) <= PAGE_LINES:
            chunks = [lines]
        parts.append(chunks)
    continuation_count = sum(len(chunks) - 1 for chunks in parts)
    if len(records) + continuation_count > MAX_RECORDS:
        fail(f"{len(records) + continuation_count} records, more than {MAX_RECORDS}")

    text = bytearray()
    page_place = {}  # page index -> (offset, lines) of its first part
    continuations = []  # (offset, lines) in record order after the main records
    next_record = len(records) + 1
    for index, chunks in enumerate(parts):
        for part, chunk in enumerate(chunks):
            body = list(chunk)
            if part + 1 < len(chunks):
                # This part, when it is a continuation itself, is listed before the next one.
                body.append(f"%{next_record + len(continuations) + (0 if part == 0 else 1)}")
            place = (len(text), len(body))
            text += "".join(line + "\n" for line in body).encode("ascii")
            if part == 0:
                page_place[index] = place
            else:
                continuations.append(place)
    index_lines = [f"{k[0]} {k[1]} {k[2]} {page_place[i][0]} {page_place[i][1]}" for k, i in records]
    index_lines += [f"0 0 0 {offset} {count}" for offset, count in continuations]
    return bytes(text), ("\n".join(index_lines) + "\n").encode("ascii")


def main():
    if len(sys.argv) != 3:
        fail("usage: make-help.py SOURCE_FOLDER OUTPUT_FOLDER")
    text, index = build(read_pages(sys.argv[1]))
    os.makedirs(sys.argv[2], exist_ok=True)
    for name, content in (("navilune.htx", text), ("navilune.hix", index)):
        temp = os.path.join(sys.argv[2], "." + name + ".tmp")
        with open(temp, "wb") as out:
            out.write(content)
        os.replace(temp, os.path.join(sys.argv[2], name))


if __name__ == "__main__":
    main()
