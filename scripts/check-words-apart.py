#!/usr/bin/env python3
"""Each program carries its own part of the catalogue and not the other's.

  check-words-apart.py SOURCE_DIR SAVERPLANCHECK_EXE SAVERPLANEDIT_EXE

Reads the rows of check/CheckTextCatalogue.h and edit/EditTextCatalogue.h (SP_TEXT(id, English,
Japanese)), takes from each text its longest run between placeholders, and looks for those runs,
as the UTF-8 the programs keep them in, in both programs: every row of a part must be in its own
program (so that the search finds what is there) and none in the other one. A run that the shared
part (words/TextCatalogue.h) or the other part also holds proves nothing and is left out.
"""
import re
import sys


def rows(path):
    """The texts of the rows of one part of the catalogue, by id: [English, Japanese]."""
    text = open(path, encoding="utf-8").read()
    found = {}
    for match in re.finditer(r"SP_TEXT\(\s*(\w+)\s*,", text):
        at, depth, literals, current = match.end(), 1, [], None
        while depth:
            c = text[at]
            if c == '"':
                end = at + 1
                while text[end] != '"':
                    end += 2 if text[end] == "\\" else 1
                current = (current or "") + text[at + 1:end]
                at = end
            elif c == "," and depth == 1:
                literals.append(current)
                current = None
            elif c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
            at += 1
        literals.append(current)
        texts = [bytes(t, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
                 for t in literals if t is not None]
        found[match.group(1)] = texts
    return found


def runs(part):
    """The longest run of each text between its placeholders, at least 12 bytes long."""
    out = set()
    for texts in part.values():
        for text in texts:
            longest = max(re.split(r"\{[1-9]\}|\n", text), key=lambda run: len(run.encode()))
            if len(longest.encode()) >= 12:
                out.add(longest)
    return out


def main():
    source, check_exe, edit_exe = sys.argv[1:4]
    check = rows(f"{source}/check/CheckTextCatalogue.h")
    edit = rows(f"{source}/edit/EditTextCatalogue.h")
    shared = rows(f"{source}/words/TextCatalogue.h")
    if not check or not edit or not shared:
        print("FAIL: a part of the catalogue has no rows")
        return 1
    every = {"check": runs(check), "edit": runs(edit), "shared": runs(shared)}
    programs = {"check": open(check_exe, "rb").read(), "edit": open(edit_exe, "rb").read()}
    names = {"check": "SaverPlanCheck.exe", "edit": "SaverPlanEdit.exe"}
    failed = False
    for own, other in (("check", "edit"), ("edit", "check")):
        everything_else = "\0".join(every[other] | every["shared"])
        alone = {run for run in every[own] if run not in everything_else}
        missing = [run for run in alone if run.encode() not in programs[own]]
        carried = [run for run in alone if run.encode() in programs[other]]
        print(f"{names[own]}: {len(alone)} texts of its own part, "
              f"{len(alone) - len(missing)} found in it, {len(carried)} in {names[other]}")
        for run in sorted(missing)[:5]:
            print(f"FAIL: not in {names[own]}: {run!r}")
        for run in sorted(carried)[:5]:
            print(f"FAIL: {names[other]} carries {names[own]}'s {run!r}")
        failed = failed or bool(missing) or bool(carried) or not alone
    if failed:
        return 1
    print("words apart: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
