#!/usr/bin/env python3
"""Writes the fuzz targets' seeds (fuzz/seeds/<target>/) from the tests' own cases: the string
literals of the tests of each reader, the files the tests read, and the faults that the targets
found once (fuzz/regressions/<target>/, kept as they are). Run it again after adding test cases."""

import hashlib
import pathlib
import re
import shutil

root = pathlib.Path(__file__).resolve().parent.parent
seeds = root / "fuzz" / "seeds"

literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescape(s):
    out = bytearray()
    i = 0
    raw = s.encode("utf-8")
    while i < len(raw):
        c = raw[i:i + 1]
        if c != b"\\":
            out += c
            i += 1
            continue
        n = raw[i + 1:i + 2]
        i += 2
        if n == b"x":
            m = re.match(rb"[0-9a-fA-F]{1,2}", raw[i:])
            out.append(int(m.group(0), 16))
            i += len(m.group(0))
        elif n in (b"0",):
            out.append(0)
        else:
            out += {b"n": b"\n", b"r": b"\r", b"t": b"\t", b"\\": b"\\", b'"': b'"', b"'": b"'"}.get(n, n)
    return bytes(out)


def literals(files, keep):
    found = []
    for f in files:
        text = (root / f).read_text(encoding="utf-8")
        # Adjacent literals ("a" "b") are one string.
        text = re.sub(r'"\s*\n\s*"', "", text)
        for m in literal.finditer(text):
            b = unescape(m.group(1))
            if keep(b):
                found.append(b)
    return found


def write(target, items):
    d = seeds / target
    if d.exists():
        shutil.rmtree(d)
    d.mkdir(parents=True)
    seen = set()
    for b in items:
        h = hashlib.sha1(b).hexdigest()[:16]
        if h in seen:
            continue
        seen.add(h)
        (d / h).write_bytes(b)
    return len(seen)


def files(pattern):
    return [p.read_bytes() for p in sorted(root.glob(pattern))]


sql = re.compile(rb"\b(SELECT|INSERT|UPDATE|DELETE|ALTER|CREATE|DROP|IF|BEGIN|EXEC)\b", re.I)
counts = {}
counts["tsql_translator"] = write("tsql_translator", literals(
    ["src/platform/ado/tests/TsqlTranslatorTest.cpp", "src/platform/ado/tests/ServerRulesTest.cpp",
     "src/platform/ado/tests/HardeningTest.cpp", "src/data/tests/DB_DllTest.cpp"],
    lambda b: len(b) > 8 and sql.search(b)))
counts["selection_formula"] = write("selection_formula", literals(
    ["src/platform/report/tests/SelectionFormulaTest.cpp", "src/platform/report/tests/DatabaseReportTest.cpp",
     "src/app/tests/FormulaSeleccionTest.cpp"],
    lambda b: b"{" in b or b"=" in b))
counts["report_file"] = write("report_file", files("src/platform/report/tests/data/*.rpt") + files("resources/reports/*.rpt")
                              + literals(["src/platform/report/tests/LayoutTest.cpp", "src/platform/report/tests/SortOrderTest.cpp"],
                                         lambda b: b"\n" in b and (b"source" in b or b"column" in b or b"join" in b)))
counts["ini_file"] = write("ini_file", files("src/platform/vb/tests/data/*") + files("resources/mail/*.ini")
                           + literals(["src/platform/vb/tests/IniFileTest.cpp"], lambda b: b"[" in b and b"=" in b))
counts["command_line"] = write("command_line", literals(
    ["src/app/tests/CommandLineTest.cpp", "src/app/tests/PrincipalTest.cpp"],
    lambda b: b"kbzu" in b.lower() or b"@" in b))
qxm = root / "build" / "bin" / "consultas.qxm"
records = []
if qxm.exists():
    data = qxm.read_bytes()
    records = [data[i:i + 1202] for i in range(0, len(data), 1202)]
    records.append(data)
counts["lookup_definitions"] = write("lookup_definitions", records)
cfg = (root / "src/documents/printing/tests/data/Comanderas.cfg").read_bytes()
counts["ticket_printers"] = write("ticket_printers", [cfg, cfg[:910], cfg[:1000], b""])
counts["vb_conversions"] = write("vb_conversions", literals(
    ["src/platform/vb/tests/ConvertTest.cpp", "src/platform/vb/tests/FormatTest.cpp", "src/platform/vb/tests/DateTest.cpp"],
    lambda b: 0 < len(b) < 80))
counts["amount_in_words"] = write("amount_in_words", literals(
    ["src/documents/data/tests/ImporteEnLetrasTest.cpp"], lambda b: 0 < len(b) < 40 and re.search(rb"[0-9]", b)))

# Inputs that found a fault once stay among the seeds.
for d in sorted((root / "fuzz" / "regressions").glob("*")):
    for f in d.iterdir():
        shutil.copy(f, seeds / d.name / ("regresion-" + f.name))
        counts[d.name] += 1

for t, n in sorted(counts.items()):
    print(f"{t}: {n}")
