#!/usr/bin/env python3
"""Every test docs/android.md names in its checklist is one CTest has, under the label it gives.

    android_doc_test.py DOC BUILD_DIR

Reads the checklist table (the rows under "What this repository already tests"), takes each
test name in backquotes from its second column (a trailing .* stands for a whole suite, and a
parameterised suite's prefix/ may be left out) and the label after it, and fails naming any
that `ctest -N -L LABEL` does not list, so the page cannot go on citing a test that was renamed
or removed.
"""
import fnmatch
import re
import subprocess
import sys

LABELS = {"unit", "e2e", "screenshot", "fuzz", "jni"}


def cited(doc):
    rows, in_table = [], False
    for line in open(doc, encoding="utf-8"):
        if line.startswith("## "):
            in_table = line.startswith("## What this repository already tests")
        elif in_table and line.startswith("| ") and not line.startswith("| claim") and "---" not in line:
            rows.append(line.split("|")[2])
    out = []
    for column in rows:
        names = re.findall(r"`([^`]+)`", column)
        label = next((n for n in reversed(names) if n in LABELS), None)
        out += [(n, label) for n in names if n not in LABELS]
    return out


def listed(build, label):
    result = subprocess.run(["ctest", "--test-dir", build, "-N", "-L", label], capture_output=True, text=True,
                            check=True)
    return [m.group(1) for m in re.finditer(r"Test\s+#\d+: (\S+)", result.stdout)]


def main():
    doc, build = sys.argv[1], sys.argv[2]
    names = cited(doc)
    if not names:
        sys.exit(f"{doc}: no checklist of tests found")
    tests = {label: listed(build, label) for label in {label for _, label in names if label}}
    missing = []
    for name, label in names:
        patterns = [name, "*/" + name, name + "/*", "*/" + name + "/*"]
        if not label or not any(fnmatch.fnmatchcase(t, p) for t in tests[label] for p in patterns):
            missing.append(f"{name} ({label or 'no label'})")
    if missing:
        sys.exit(f"{doc} cites tests CTest does not have: " + ", ".join(missing))
    print(f"{doc}: all {len(names)} cited tests exist")


if __name__ == "__main__":
    main()
