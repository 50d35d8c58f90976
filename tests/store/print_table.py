"""Prints a table as dbfread sees it: live records, then marked ones, each ended by a NUL."""

import sys

from dbfread import DBF

table = DBF(sys.argv[1])  # the encoding must follow from the file itself
for mark, records in (("", table.records), ("*", table.deleted)):
    for record in records:
        cells = ("" if value is None else str(value) for value in record.values())
        sys.stdout.buffer.write((mark + "|".join(cells) + "\0").encode())
