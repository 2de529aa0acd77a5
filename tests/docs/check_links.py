#!/usr/bin/env python3
"""Checks the manual as a code host's file view shows it: every relative link
in README.md and docs/*.md leads to a file or folder of the repository, and a
link's #anchor to a heading of the Markdown file it names (anchors made as
GitHub makes them); README.md stays shorter than README_MAX_LINES lines.

usage: check_links.py REPOSITORY_ROOT
Prints one line per broken link and exits 1 if there is any."""

import pathlib
import re
import sys

README_MAX_LINES = 200

FENCE = re.compile(r"^ {0,3}(```|~~~)")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)(?:\s+#+)?\s*$")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)*?\1")
# [text](target) and ![alt](target), the text holding at most one level of
# brackets; an optional "title" after the target.
LINK = re.compile(r"\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
EXTERNAL = re.compile(r"^[a-z][a-z0-9+.-]*:", re.IGNORECASE)


def prose_lines(text):
    """(line number, line) of the lines outside code blocks."""
    in_fence = None
    previous_blank = True
    in_indented = False
    for number, line in enumerate(text.splitlines(), 1):
        fence = FENCE.match(line)
        if in_fence:
            if fence and fence.group(1) == in_fence:
                in_fence = None
            continue
        if fence:
            in_fence = fence.group(1)
            continue
        blank = not line.strip()
        if not blank and line.startswith("    ") and (previous_blank or in_indented):
            in_indented = True
            continue
        if not blank:
            in_indented = False
        previous_blank = blank
        yield number, line


def rendered_text(heading):
    """The heading as it reads: code spans kept as their text, links as their
    text, emphasis markers dropped."""
    text = re.sub(r"(`+)(.*?)\1", lambda m: m.group(2), heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    return re.sub(r"(\*+|(?<!\w)_+|_+(?!\w))", "", text)


def anchors(text):
    """The anchors a code host gives the headings of a Markdown text."""
    seen = {}
    result = set()
    for _, line in prose_lines(text):
        match = HEADING.match(line)
        if not match:
            continue
        base = re.sub(r"[^\w\- ]", "", rendered_text(match.group(2)).strip().lower())
        base = base.replace(" ", "-")
        count = seen.get(base, 0)
        seen[base] = count + 1
        result.add(base if count == 0 else f"{base}-{count}")
    return result


def check_file(root, path):
    """The problems of one Markdown file, as 'FILE:LINE: message' lines."""
    problems = []
    text = path.read_text(encoding="utf-8")
    name = path.relative_to(root).as_posix()
    own_anchors = None
    for number, line in prose_lines(text):
        for match in LINK.finditer(CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)):
            target = match.group(1)
            if EXTERNAL.match(target):
                continue
            file_part, _, anchor = target.partition("#")
            where = f"{name}:{number}: {target}"
            if file_part:
                resolved = (path.parent / file_part).resolve()
                if root not in resolved.parents and resolved != root:
                    problems.append(f"{where}: leads out of the repository")
                    continue
                if not resolved.exists():
                    problems.append(f"{where}: no such file")
                    continue
            else:
                resolved = path
            if not anchor:
                continue
            if resolved.suffix != ".md" or not resolved.is_file():
                problems.append(f"{where}: an anchor into a file that is not Markdown")
                continue
            if resolved == path:
                if own_anchors is None:
                    own_anchors = anchors(text)
                found = own_anchors
            else:
                found = anchors(resolved.read_text(encoding="utf-8"))
            if anchor not in found:
                problems.append(f"{where}: no heading with the anchor #{anchor}")
    return problems


def check(root):
    root = root.resolve()
    readme = root / "README.md"
    problems = []
    lines = len(readme.read_text(encoding="utf-8").splitlines())
    if lines >= README_MAX_LINES:
        problems.append(f"README.md: {lines} lines, not fewer than {README_MAX_LINES}")
    for path in [readme, *sorted((root / "docs").glob("*.md"))]:
        problems += check_file(root, path)
    return problems


def main():
    if len(sys.argv) != 2:
        print("usage: check_links.py REPOSITORY_ROOT", file=sys.stderr)
        return 64
    problems = check(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
