#!/usr/bin/env python3
"""Writes the game's manual page from the program's own --help and a short text beside it.

Usage: manpage.py PROGRAM TEXT VERSION DATE OUTPUT.6.gz

TEXT holds sections as "[NAME OF SECTION]" lines, each followed by plain paragraphs split by
blank lines; DESCRIPTION comes before the options, every other section after them, in order.
The page is compressed with no time stamp, so the same program gives the same bytes.
"""
import gzip
import os
import re
import subprocess
import sys


def escape(text):
    """Plain text to roff: backslashes, hyphens (as minus signs, for options) and leading dots."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def option_heading(spelling):
    """'--trip INT:{50,75,100}' to bold names and italic value kinds."""
    names, _, value = spelling.partition(" ")
    head = ", ".join("\\fB" + escape(n) + "\\fR" for n in names.split(","))
    if value:
        kind, sep, rest = value.partition(":")
        head += " \\fI" + escape(kind) + "\\fR" + (escape(sep + rest) if sep else "")
    return head


def parse_help(text):
    """The one-line summary, the usage and (spelling, description) for every option."""
    lines = text.splitlines()
    summary = lines[0].strip() if lines else ""
    usage = ""
    options = []
    in_options = False
    for line in lines[1:]:
        if line.startswith("Usage:"):
            usage = line[len("Usage:"):].strip()
        elif line.strip() == "Options:":
            in_options = True
        elif in_options and line.strip():
            # An option's line; a long spelling puts its description on the next line, deeper in.
            match = re.match(r"^  (\S(?:.*?\S)?)(?:\s{2,}(\S.*))?$", line)
            if match and not line.startswith("   "):
                options.append([match.group(1), match.group(2) or ""])
            elif options:
                options[-1][1] = (options[-1][1] + " " + line.strip()).strip()
    return summary, usage, options


def parse_text(text):
    """Sections of the hand-written part, in order: [(name, [paragraph, ...])]."""
    parts = re.split(r"^\[(.+)\]\s*$", text, flags=re.M)
    sections = []
    for name, body in zip(parts[1::2], parts[2::2]):
        paragraphs = [" ".join(p.split()) for p in re.split(r"\n\s*\n", body) if p.strip()]
        sections.append((name.strip().upper(), paragraphs))
    return sections


def section(name, paragraphs):
    out = [".SH " + escape(name)]
    for i, paragraph in enumerate(paragraphs):
        if i:
            out.append(".PP")
        out.append(escape(paragraph))
    return out


def page(program, summary, usage, options, extra, version, date):
    title, _, tagline = summary.partition(": ")
    tagline = tagline.rstrip(".") or title
    out = ['.TH %s 6 "%s" "%s %s" "Games"' % (program.upper(), date, program, version),
           ".SH NAME", "%s \\- %s" % (escape(program), escape(tagline)),
           ".SH SYNOPSIS", "\\fB%s\\fR %s" % (escape(program), escape(usage.split(" ", 1)[1] if " " in usage else ""))]
    for name, paragraphs in extra:
        if name == "DESCRIPTION":
            out += section(name, paragraphs)
    out.append(".SH OPTIONS")
    for spelling, description in options:
        out += [".TP", option_heading(spelling), escape(description)]
    for name, paragraphs in extra:
        if name != "DESCRIPTION":
            out += section(name, paragraphs)
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 6:
        sys.stderr.write(__doc__)
        return 2
    binary, text_file, version, date, output = argv[1:]
    result = subprocess.run([binary, "--help"], capture_output=True, text=True, check=False)
    if result.returncode != 0 or not result.stdout.strip():
        sys.stderr.write("manpage: %s --help failed: %s\n" % (binary, result.stderr.strip()))
        return 1
    summary, usage, options = parse_help(result.stdout)
    if not options:
        sys.stderr.write("manpage: no options in the output of %s --help\n" % binary)
        return 1
    with open(text_file, encoding="utf-8") as f:
        extra = parse_text(f.read())
    program = os.path.basename(binary)
    roff = page(program, summary, usage, options, extra, version, date)
    with open(output, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as f:
            f.write(roff.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
