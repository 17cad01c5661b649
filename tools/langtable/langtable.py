#!/usr/bin/env python3
"""Builds the console's language tables from their readable sources.

A source (res/lang/<name>.txt, UTF-8) names its language and resource id on its first directive
line and then holds one line per UI string:

    @language EN 23500
    # a comment
    42000 = &Protect
    42184 = First line.\\n\\nSecond line.

The text runs from after "= " to the end of the line; the end's blanks are dropped, so a text that
must end in a blank writes it as \\u0020. Escapes: \\n \\r \\t \\\\ and \\uXXXX.

Every language has three tables: the console's own strings (42000-42321) under its resource id,
and the maker libraries' strings (40100-40228 and 50000-50165) under the id + 1000 and + 2000.
The base language (English) must hold every string; another language takes the strings it lacks
from the base. Each table is written as a "LANG_DATA" resource file:

    u32 first id, u32 count, u32 0, count u32 offsets from the table's start, then the strings in
    UTF-16LE, each ended by a zero character.

and one resource script lists them all.
"""

import argparse
import os
import re
import struct
import sys

# (first id, count, resource id step) of the three tables of a language.
TABLES = [(42000, 322, 0), (40100, 129, 1000), (50000, 166, 2000)]

LINE = re.compile(r'^(\d+)\s*=(?: (.*)|)$')
DIRECTIVE = re.compile(r'^@language\s+([A-Za-z]{2})\s+(\d+)\s*$')
ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '\\': '\\'}


class SourceError(Exception):
    pass


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        code = text[i + 1:i + 2]
        if not code:
            raise SourceError('%s: a lone backslash ends the text' % where)
        if code == 'u':
            digits = text[i + 2:i + 6]
            if not re.fullmatch(r'[0-9A-Fa-f]{4}', digits):
                raise SourceError('%s: \\u needs four hexadecimal digits' % where)
            out.append(chr(int(digits, 16)))
            i += 6
            continue
        if code not in ESCAPES:
            raise SourceError('%s: unknown escape \\%s' % (where, code))
        out.append(ESCAPES[code])
        i += 2
    return ''.join(out)


def valid_ids():
    ids = set()
    for first, count, _ in TABLES:
        ids.update(range(first, first + count))
    return ids


def read_source(path):
    """Returns (code, resource id, {id: text})."""
    code = None
    res_id = None
    texts = {}
    ids = valid_ids()
    with open(path, encoding='utf-8-sig') as f:
        for number, raw in enumerate(f, 1):
            where = '%s:%d' % (path, number)
            line = raw.rstrip('\r\n').rstrip(' \t')
            if not line or line.lstrip().startswith('#'):
                continue
            directive = DIRECTIVE.match(line)
            if directive:
                if code is not None:
                    raise SourceError('%s: a second @language line' % where)
                code, res_id = directive.group(1).upper(), int(directive.group(2))
                continue
            match = LINE.match(line)
            if not match:
                raise SourceError('%s: not of the form "id = text"' % where)
            string_id = int(match.group(1))
            if string_id not in ids:
                raise SourceError('%s: %d is not a UI string id' % (where, string_id))
            if string_id in texts:
                raise SourceError('%s: %d is given twice' % (where, string_id))
            text = unescape(match.group(2) or '', where)
            if '\0' in text:
                raise SourceError('%s: a text may not hold a zero character' % where)
            texts[string_id] = text
    if code is None:
        raise SourceError('%s: no "@language CODE RESOURCE-ID" line' % path)
    return code, res_id, texts


def table_bytes(first, count, texts):
    strings = [texts[first + i].encode('utf-16-le') + b'\0\0' for i in range(count)]
    header = struct.pack('<III', first, count, 0)
    offsets = []
    offset = 12 + 4 * count
    for s in strings:
        offsets.append(offset)
        offset += len(s)
    return header + struct.pack('<%dI' % count, *offsets) + b''.join(strings)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--base', required=True, help='the base language source (English)')
    parser.add_argument('--out', required=True, help='folder for the table files')
    parser.add_argument('--rc', required=True, help='the resource script to write')
    parser.add_argument('sources', nargs='+', help='language sources')
    args = parser.parse_args(argv)

    try:
        base_code, _, base = read_source(args.base)
        missing = sorted(valid_ids() - set(base))
        if missing:
            raise SourceError('%s: the base language lacks %d strings, first %d'
                              % (args.base, len(missing), missing[0]))
        os.makedirs(args.out, exist_ok=True)
        lines = ['// Generated by tools/langtable from res/lang: the language tables.']
        seen = {}
        for source in sorted(set(args.sources)):
            code, res_id, texts = read_source(source)
            if res_id in seen:
                raise SourceError('%s: resource id %d is %s\'s already' % (source, res_id, seen[res_id]))
            seen[res_id] = source
            lacking = sorted(valid_ids() - set(texts))
            if lacking and code != base_code:
                print('langtable: %s takes %d strings from %s' % (source, len(lacking), base_code),
                      file=sys.stderr)
            merged = dict(base)
            merged.update(texts)
            stem = os.path.splitext(os.path.basename(source))[0]
            for first, count, step in TABLES:
                name = '%s_%d.bin' % (stem, first)
                path = os.path.join(args.out, name)
                write(path, table_bytes(first, count, merged))
                lines.append('%d LANG_DATA "%s"' % (res_id + step, os.path.abspath(path).replace('\\', '/')))
        write(args.rc, ('\n'.join(lines) + '\n').encode('utf-8'))
    except SourceError as error:
        print('langtable: error: %s' % error, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
