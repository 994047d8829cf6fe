#!/usr/bin/env python3
"""Writes the Debian package's changelog.gz for this release.

Usage: changelog.py PACKAGE VERSION DATE MAINTAINER NOTE OUTPUT.gz

DATE is the release day as YYYY-MM-DD, NOTE the release's one-paragraph note (the same text
the AppStream metadata carries). Compressed with no time stamp: same input, same bytes.
"""
import datetime
import email.utils
import gzip
import sys
import textwrap


def main(argv):
    if len(argv) != 7:
        sys.stderr.write(__doc__)
        return 2
    package, version, date, maintainer, note, output = argv[1:]
    try:
        day = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
    except ValueError:
        sys.stderr.write("changelog: %r is not a date as YYYY-MM-DD\n" % date)
        return 1
    body = textwrap.wrap(" ".join(note.split()), width=72, initial_indent="  * ", subsequent_indent="    ")
    text = "%s (%s) unstable; urgency=medium\n\n%s\n\n -- %s  %s\n" % (
        package, version, "\n".join(body), maintainer, email.utils.format_datetime(day))
    with open(output, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as f:
            f.write(text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
