#!/usr/bin/env python3
"""Keeps the layering of src/: every quoted #include of a folder names a header of the folder
itself or of a folder it may build on.

    platform <- data <- app <- (controls, lookup, accounting) <- (reports, documents, sending) <- main

Inside platform, a layer builds only on the layers before it in PLATFORM. Beside each other,
only these: accounting/auxtables on accounting/rules; a report folder on reports/common;
documents/receipts on documents/data; documents/printing on documents/data and receipts; sending
on the documents folders (it builds, prints and mails documents). A module's tests may also use
the shared test support (tests/support, included as "support/...").

Prints each include against the order and exits 1 when there is one."""

import os
import re
import sys

PLATFORM = ["vb", "sys", "ui", "skin", "ado", "maker", "report", "mail", "net", "qr", "serial"]
LEVEL = {"data": 1, "app": 2, "controls": 3, "lookup": 3, "accounting": 3,
         "reports": 4, "documents": 4, "sending": 4}
BESIDE = {
    "accounting/auxtables": {"accounting/rules"},
    "documents/receipts": {"documents/data"},
    "documents/printing": {"documents/data", "documents/receipts"},
    "sending": {"documents/data", "documents/receipts", "documents/printing"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_of(rel):
    """The module of a path under src/ ("platform/ui", "reports/common", "main")."""
    parts = rel.split("/")
    if len(parts) == 1:
        return "main"
    if parts[0] in ("platform", "accounting", "reports", "documents") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def level(module):
    if module == "main":
        return 5
    top = module.split("/")[0]
    return 0 if top == "platform" else LEVEL.get(top)


def allowed(frm, to):
    if frm == to or frm == "main":
        return True
    lf, lt = level(frm), level(to)
    if lf is None or lt is None:
        return False
    if lf == 0 and lt == 0:
        a, b = frm.split("/")[1], to.split("/")[1]
        return a in PLATFORM and b in PLATFORM and PLATFORM.index(b) < PLATFORM.index(a)
    if lt < lf:
        return True
    if lt == lf:
        if frm.startswith("reports/") and to == "reports/common":
            return True
        return to in BESIDE.get(frm, set())
    return False


def check(src):
    faults = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            frm = module_of(rel)
            is_test = "/tests/" in "/" + rel
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if "/" not in target:
                        continue  # a header beside the file
                    if target.startswith("support/"):
                        if not is_test:
                            faults.append(f"{rel}:{number}: {target}: test support outside tests")
                        continue
                    to = module_of(target)
                    if to != "main" and not os.path.exists(os.path.join(src, target)):
                        faults.append(f"{rel}:{number}: {target}: no such header under src/")
                        continue
                    if not allowed(frm, to):
                        faults.append(f"{rel}:{number}: {frm} includes {target} ({to}), against the order")
    return faults


def self_test():
    """The checker itself, on a small tree: what it must refuse and what it must let through."""
    import tempfile
    cases = [
        ("data/a.cpp", "app/Globals.h", False),           # a lower layer on a higher one
        ("controls/a.cpp", "lookup/L.h", False),          # beside, not allowed
        ("reports/balances/a.cpp", "reports/cashflow_assets/R.h", False),
        ("platform/vb/a.cpp", "platform/ui/Form.h", False),
        ("documents/data/a.cpp", "support/db/T.h", False),
        ("reports/balances/a.cpp", "reports/common/F.h", True),
        ("documents/receipts/a.cpp", "documents/data/D.h", True),
        ("platform/ui/a.cpp", "platform/vb/V.h", True),
        ("sending/tests/a.cpp", "support/db/T.h", True),
        ("Instalacion.cpp", "sending/S.h", True),
    ]
    failures = 0
    for frm, target, ok in cases:
        with tempfile.TemporaryDirectory() as d:
            for rel, text in ((frm, f'#include "{target}"\n'), (target, "")):
                os.makedirs(os.path.dirname(os.path.join(d, rel)) or d, exist_ok=True)
                with open(os.path.join(d, rel), "w") as f:
                    f.write(text)
            if bool(check(d)) == ok:
                print(f"checker wrong on {frm} -> {target}")
                failures += 1
    return failures


def main():
    if sys.argv[1:] == ["--self-test"]:
        return 1 if self_test() else 0
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
    faults = check(os.path.abspath(src))
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) against the layering")
        return 1
    print("the includes keep the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main())
