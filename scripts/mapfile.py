#!/usr/bin/env python3
"""Writes the detailed map file of a linked program beside it (<exe>.map), in the layout the
memory monitor reads: the code segment line, the publics by value (among them "TextStart"), and
one "Line numbers for" section per run of a unit's code, from the linker's symbols (nm), the
DWARF line table (objdump --dwarf=decodedline) and, for code inlined from other files, the
inlined calls' own lines (addr2line -i). The map takes the program's file time.
Fails (exit code 1, with the reason) when one of the map's invariants does not hold."""

import argparse
import os
import re
import subprocess
import sys


class MapError(Exception):
    pass


def run(cmd):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE, universal_newlines=True,
                          errors="replace").stdout


def text_section(objdump, exe):
    for line in run([objdump, "-h", exe]).splitlines():
        f = line.split()
        if len(f) >= 4 and f[1] == ".text":
            return int(f[3], 16), int(f[2], 16)
    raise MapError("no .text section in " + exe)


def text_symbols(nm, exe):
    """(address, name) of the defined code symbols, demangled, without the leading underscore."""
    raw = run([nm, "--defined-only", exe]).splitlines()
    plain = {}
    for line in raw:
        f = line.split(None, 2)
        if len(f) == 3 and f[1] in "Tt":
            plain.setdefault(int(f[0], 16), []).append(f[2])
    demangled = run([nm, "--defined-only", "-C", exe]).splitlines()
    symbols = []
    for line in demangled:
        f = line.split(None, 2)
        if len(f) == 3 and f[1] == "T":
            name = f[2]
            if name.startswith("_") and not name.startswith("__"):
                name = name[1:]
            symbols.append((int(f[0], 16), name))
    raw_names = {n: a for a, names in plain.items() for n in names}
    return symbols, raw_names


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def read_line_table(objdump, exe):
    """Yields (cu_name, rows) per compilation unit; a row is (file_path_or_name, line, address)
    and an end of sequence is (None, None, address)."""
    out = run([objdump, "--dwarf=decodedline", exe]).splitlines()
    cu, rows, current = None, [], None
    i = 0
    while i < len(out):
        line = out[i]
        nxt = out[i + 1] if i + 1 < len(out) else ""
        if line.endswith(":") and nxt.startswith("File name"):
            if cu is not None:
                yield cu, rows
            cu, rows, current = line[:-1], [], line[:-1]
            i += 2
            continue
        if cu is not None and line.endswith(":") and not line.startswith(" "):
            current = line[:-1]
            i += 1
            continue
        f = line.split()
        if cu is not None and len(f) >= 3 and f[2].startswith("0x"):
            if f[1] == "-":
                rows.append((None, None, int(f[2], 16)))
            elif f[1].isdigit():
                name = current if os.path.basename(current) == f[0] else f[0]
                rows.append((name, int(f[1]), int(f[2], 16)))
        i += 1
    if cu is not None:
        yield cu, rows


def inlined_call_lines(addr2line, exe, queries):
    """{address: line} for code of a unit inlined from other files: the line in the unit's own
    file of the innermost inlined call made there (its nearest line, as the code would be
    attributed without inlining). queries: {address: unit's primary source}; an address whose
    inlined calls never pass through that file is left out."""
    if not queries:
        return {}
    order = sorted(queries)
    out = subprocess.run([addr2line, "-i", "-a", "-e", exe], check=True, stdout=subprocess.PIPE,
                         input="".join("0x%x\n" % a for a in order), universal_newlines=True,
                         errors="replace").stdout.splitlines()
    chains, chain = {}, None
    for line in out:
        if line.startswith("0x"):
            chain = chains.setdefault(int(line, 16), [])
        elif chain is not None:
            # "path:line" or "path:line (discriminator n)"; an unknown place is "??:0" or "??:?".
            place = line.split(" (discriminator", 1)[0]
            path, _, number = place.rpartition(":")
            chain.append((os.path.normpath(path) if path else "", int(number) if number.isdigit() else 0))
    lines = {}
    for address in order:
        # The first place is the inlined code's own; each later one is the call that inlined the
        # one before it, from the innermost call outwards.
        for path, number in chains.get(address, [])[1:]:
            if path == queries[address] and number > 0:
                lines[address] = number
                break
    return lines


def source_index(source_dir, excluded):
    index = {}
    for root, dirs, files in os.walk(source_dir):
        dirs[:] = [d for d in dirs if not d.startswith(".") and os.path.join(root, d) not in excluded
                   and not os.path.exists(os.path.join(root, d, "CMakeCache.txt"))]
        for f in files:
            index.setdefault(f, []).append(os.path.join(root, f))
    return index


def ours(path, source_dir, excluded):
    path = os.path.normpath(path)
    if not path.startswith(source_dir + os.sep):
        return False
    return not any(path == e or path.startswith(e + os.sep) for e in excluded)


def collect_sections(args, text_vma, text_size, core):
    """[(unit, source, [(line, offset), ...]), ...] ordered by code offset."""
    source_dir = os.path.normpath(os.path.abspath(args.source_dir))
    excluded = [os.path.normpath(os.path.abspath(e)) for e in args.exclude]
    index = source_index(source_dir, excluded)
    main_source = os.path.normpath(os.path.abspath(args.main_source)) if args.main_source else None
    exe_stem = os.path.splitext(os.path.basename(args.exe))[0]
    units = []
    inlined = {}
    for cu, rows in read_line_table(args.objdump, args.exe):
        base = os.path.basename(cu)
        paths = {r[0] for r in rows if r[0] and os.path.basename(r[0]) == base and os.sep in r[0]}
        full = [p for p in paths if ours(p, source_dir, excluded)]
        if not full and not paths:
            full = [p for p in index.get(base, []) if ours(p, source_dir, excluded)]
        if len(full) != 1:
            continue
        primary = full[0]
        unit = exe_stem if primary == main_source else os.path.splitext(base)[0]
        # Code the linker discarded (an unused inline copy) keeps its rows at address 0.
        rows = [r for r in rows if r[0] is None or text_vma <= r[2] < text_vma + text_size]
        for name, line, address in rows:
            if name is not None and name != primary and name != cu and not (core[0] <= address <= core[1]):
                inlined[address] = os.path.normpath(primary)
        units.append((unit, primary, cu, rows))
    # Rows of code inlined from other files (library headers above all) take the line of the
    # unit that asked for that code, instead of falling to the unit's row before them.
    call_lines = inlined_call_lines(args.addr2line, args.exe, inlined)

    runs = []
    for unit, primary, cu, rows in units:
        seq = []
        for name, line, address in rows:
            if name is None:
                if seq:
                    runs.append((unit, primary, seq, address))
                seq = []
            elif core[0] <= address <= core[1]:
                continue
            elif name == primary or name == cu:
                seq.append((line, address))
            elif address in call_lines and inlined[address] == os.path.normpath(primary):
                seq.append((call_lines[address], address))
        if seq:
            runs.append((unit, primary, seq, seq[-1][1] + 1))
    runs.sort(key=lambda r: r[2][0][1])
    # Adjacent runs of one unit make one section.
    merged = []
    for unit, primary, seq, end in runs:
        if merged and merged[-1][0] == primary and seq[0][1] <= (merged[-1][3] + 15) & ~15:
            merged[-1][2].extend(seq)
            merged[-1][3] = end
        else:
            merged.append([primary, unit, list(seq), end])
    sections = []
    for primary, unit, seq, end in merged:
        entries = {}
        for line, address in seq:
            entries[address] = line  # the last row at an address holds
        ordered = []
        for address in sorted(entries):
            if ordered and ordered[-1][0] == entries[address]:
                continue
            ordered.append((entries[address], address - text_vma))
        sections.append([unit, primary, ordered, end - text_vma])
    # The reader attributes code after a section's last entry to no line: each section ends with
    # an entry at the end of its code, unless another section starts right there.
    keys = {off for s in sections for _, off in s[2]}
    starts = {s[2][0][1] for s in sections}
    for s in sections:
        last_line, last_off = s[2][-1]
        for marker in (s[3], s[3] - 1):
            if marker > last_off and marker not in keys:
                s[2].append((last_line, marker))
                keys.add(marker)
                break
        else:
            if s[3] not in starts:
                raise MapError("unit %s: no place for the entry that ends its code at offset %X"
                               % (s[0], s[3]))
    return sections


def write_map(args):
    text_vma, text_size = text_section(args.objdump, args.exe)
    symbols, raw = text_symbols(args.nm, args.exe)
    if "_TextStart" not in raw:
        raise MapError("the program has no TextStart routine")
    text_start = raw["_TextStart"] - text_vma
    core = (raw.get("_RtlCoreStart", 0), raw.get("_RtlCoreEnd", 0))
    sections = collect_sections(args, text_vma, text_size, core)

    out = []
    out.append("")
    out.append(" Start         Length     Name                   Class")
    out.append(" 0001:00000000 %08XH .text                   CODE" % text_size)
    out.append("")
    out.append("")
    out.append("Detailed map of segments")
    out.append("")
    out.append("")
    out.append("  Address         Publics by Value")
    out.append("")
    for address, name in sorted(symbols):
        if text_vma <= address < text_vma + text_size:
            out.append(" 0001:%08X       %s" % (address - text_vma, name))
    out.append("")
    for unit, primary, entries, _ in sections:
        out.append("")
        out.append("Line numbers for %s(%s) segment .text" % (unit, windows_path(primary)))
        out.append("")
        for i in range(0, len(entries), 4):
            out.append("".join("%6d 0001:%08X" % e for e in entries[i:i + 4]))
    out.append("")
    check(out, sections, text_size, text_start, os.path.splitext(os.path.basename(args.exe))[0])

    map_name = os.path.splitext(args.exe)[0] + ".map"
    with open(map_name, "w", encoding="cp1252", errors="replace", newline="\r\n") as f:
        f.write("\n".join(out))
    st = os.stat(args.exe)
    os.utime(map_name, ns=(st.st_atime_ns, st.st_mtime_ns))


def check(out, sections, text_size, text_start, main_unit):
    """The invariants the reader relies on, checked on the text as written."""
    seg = next((i for i, l in enumerate(out) if ".text" in l), None)
    if seg is None or out[seg][15:23] != "%08X" % text_size or text_size == 0:
        raise MapError("the first line with .text is not the code segment line")
    pub = next((i for i in range(seg + 1, len(out)) if "Publics by Value" in out[i]), None)
    if pub is None:
        raise MapError("no publics heading")
    mark = next((i for i in range(pub + 1, len(out)) if "TextStart" in out[i]), None)
    if mark is None or out[mark][6:14] != "%08X" % text_start or not out[mark].endswith(" TextStart"):
        raise MapError("the first line with TextStart after the publics is not the marker")
    if any("Line numbers" in l for l in out[:mark]):
        raise MapError("a line before the marker reads as a line-number section")
    loaded = [s for s in sections if s[0].lower() != main_unit.lower()]
    if not loaded:
        raise MapError("no line numbers of any unit besides the main one")
    seen = set()
    for unit, primary, entries, _ in sections:
        if "(" in unit or ")" in primary:
            raise MapError("unit %s: name or source path breaks the section header" % unit)
        for line, off in entries:
            if off <= 0 or off >= text_size:
                raise MapError("unit %s: line %d at offset %X lies outside the code" % (unit, line, off))
            if off in seen:
                raise MapError("unit %s: two entries at offset %X" % (unit, off))
            seen.add(off)


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--exe", required=True)
    p.add_argument("--nm", default="i686-w64-mingw32-nm")
    p.add_argument("--objdump", default="i686-w64-mingw32-objdump")
    p.add_argument("--addr2line", default="i686-w64-mingw32-addr2line")
    p.add_argument("--source-dir", required=True, help="units are the sources below this folder")
    p.add_argument("--exclude", action="append", default=[], help="a folder whose sources are not units")
    p.add_argument("--main-source", help="the program's main source; its unit is named after the program")
    args = p.parse_args()
    try:
        write_map(args)
    except (MapError, subprocess.CalledProcessError, OSError) as e:
        sys.stderr.write("mapfile: %s: %s\n" % (args.exe, e))
        map_name = os.path.splitext(args.exe)[0] + ".map"
        if os.path.exists(map_name):
            os.remove(map_name)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
