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

Every language has four tables: the console's own strings (42000-42321) under its resource id,
the maker libraries' strings (40100-40228 and 50000-50165) under the id + 1000 and + 2000, and the
console's further texts (43000-43020: label formats, sentences that take a user's name, key names,
button words, notes, warnings and the sentences of dialogs) under the id + 3000.
The base language (English) must hold every string, and every other language must hold the same
ids, each checked against the base string by string: the same placeholders (%s, %d, %1, ...) in
the same order, the same markup tags (<a>, <A1>, <b>, <br>, ...), the same line breaks and the
same number of accelerators (one "&", "&&" being a plain ampersand), each on a letter or a digit,
no empty text where the base has one, and a blank at the end where the base ends in one. A text
that reads exactly as the base's is taken for one left untranslated, unless it holds nothing but
names, placeholders and signs, or the source lists its id as deliberately the same on a line

    @same 50002 50043

(an id so listed whose text differs from the base is refused too, so the list stays true). Each
table is written as a "LANG_DATA" resource file:

    u32 first id, u32 count, u32 0, count u32 offsets from the table's start, then the strings in
    UTF-16LE, each ended by a zero character.

and one resource script lists them all. Every language the console carries must have its source.
"""

import argparse
import os
import re
import struct
import sys

# (first id, count, resource id step) of the four tables of a language.
TABLES = [(42000, 322, 0), (40100, 129, 1000), (50000, 166, 2000), (43000, 21, 3000)]

LINE = re.compile(r'^(\d+)\s*=(?: (.*)|)$')
DIRECTIVE = re.compile(r'^@language\s+([A-Za-z]{2})\s+(\d+)\s*$')
SAME = re.compile(r'^@same((?:\s+\d+)+)\s*$')

# What a translation must carry over from the base text unchanged.
# A blank is no flag here: "100 % des" is a per cent sign and a word, and no text of the console
# formats with a blank flag.
PLACEHOLDER = re.compile(r'%(?:\d+!?[^!%\s]*!?|[-+#0]*(?:\d+|\*)?(?:\.\d+)?(?:ll|l|h|I64)?[sScdiuxXfgeEp%])')
TAG = re.compile(r'</?(?:[aA]\d*|b|i|u|br)(?:\s[^<>]*)?/?>')
ACCELERATOR = re.compile(r'&(?!&)')
# An accelerator marks the letter or digit after it; "&&" is a plain ampersand.
ACCELERATOR_MARK = re.compile(r'&(&|.?)', re.S)
# The languages the console carries: code and resource id. Every one must have its source.
LANGUAGES = [('EN', 23500), ('DE', 23501), ('FR', 23502), ('ES', 23503), ('IT', 23504), ('NL', 23505),
             ('PT', 23506), ('RU', 23507), ('PL', 23508), ('JA', 23509), ('ZH', 23510), ('KO', 23511),
             ('TR', 23512), ('AR', 23513), ('HE', 23515)]
# Names no language translates; a text made of nothing else may read as the base's.
NAMES = ('Quorvex', 'Tavelor', 'Vaultspire')
MAX_PROBLEMS = 25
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
    """Returns (code, resource id, {id: text}, ids listed as deliberately the same)."""
    code = None
    res_id = None
    texts = {}
    same = set()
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
            listed = SAME.match(line)
            if listed:
                for string_id in (int(n) for n in listed.group(1).split()):
                    if string_id not in ids:
                        raise SourceError('%s: %d is not a UI string id' % (where, string_id))
                    same.add(string_id)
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
    return code, res_id, texts, same


def is_names_only(text):
    """True when nothing of the text is there to translate: names, placeholders, tags, signs."""
    rest = PLACEHOLDER.sub('', TAG.sub('', text))
    for name in NAMES:
        rest = rest.replace(name, '')
    return not any(c.isalpha() for c in rest)


def accelerator_problems(string_id, text):
    """An accelerator must mark a letter or a digit: a blank or a sign cannot be typed as one."""
    problems = []
    for mark in ACCELERATOR_MARK.finditer(text):
        marked = mark.group(1)
        if marked == '&':
            continue
        if not marked or marked.isspace():
            problems.append('%d: the accelerator marks a blank or the end' % string_id)
        elif not marked.isalnum():
            problems.append('%d: the accelerator marks "%s", not a letter or a digit' % (string_id, marked))
    return problems


def ends_in_blank(text):
    return text[-1:].isspace()


def raise_problems(path, problems, against):
    if problems:
        shown = problems[:MAX_PROBLEMS]
        if len(problems) > MAX_PROBLEMS:
            shown.append('... and %d more' % (len(problems) - MAX_PROBLEMS))
        raise SourceError('%s: %d problems%s:\n  %s' % (path, len(problems), against, '\n  '.join(shown)))


def check_base(path, base):
    problems = []
    for string_id in sorted(base):
        problems += accelerator_problems(string_id, base[string_id])
    raise_problems(path, problems, '')


def check_against_base(path, texts, same, base):
    """Every problem of a translated source against the base, as readable lines."""
    problems = []
    lacking = sorted(set(base) - set(texts))
    if lacking:
        problems.append('lacks %d strings of the base, first %d' % (len(lacking), lacking[0]))
    for string_id in sorted(set(texts) & set(base)):
        text, original = texts[string_id], base[string_id]
        for what, pattern in (('placeholders', PLACEHOLDER), ('markup tags', TAG)):
            want, got = pattern.findall(original), pattern.findall(text)
            if want != got:
                problems.append('%d: %s %s, the base has %s' % (string_id, what, got or 'none', want or 'none'))
        if original and not text:
            problems.append('%d: empty, the base is not' % string_id)
            continue
        if ends_in_blank(original) != ends_in_blank(text):
            problems.append('%d: the base %s in a blank (write an end blank as \\u0020)'
                            % (string_id, 'ends' if ends_in_blank(original) else 'does not end'))
        problems += accelerator_problems(string_id, text)
        want, got = len(ACCELERATOR.findall(original.replace('&&', ''))), len(ACCELERATOR.findall(text.replace('&&', '')))
        if want != got:
            problems.append('%d: %d accelerators, the base has %d' % (string_id, got, want))
        if original.count('\n') != text.count('\n'):
            problems.append('%d: %d line breaks, the base has %d' % (string_id, text.count('\n'), original.count('\n')))
        if string_id in same:
            if text != original:
                problems.append('%d: listed as the same as the base, but it differs' % string_id)
        elif text == original and not is_names_only(text):
            problems.append('%d: left as in the base (list it on an @same line when it is meant)' % string_id)
    raise_problems(path, problems, ' against the base')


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
        base_code, _, base, _ = read_source(args.base)
        missing = sorted(valid_ids() - set(base))
        if missing:
            raise SourceError('%s: the base language lacks %d strings, first %d'
                              % (args.base, len(missing), missing[0]))
        check_base(args.base, base)
        # Everything is read and checked before anything is written, so a refused source leaves
        # no table behind that the build could take for a finished one.
        languages = []
        seen = {}
        for source in sorted(set(args.sources)):
            code, res_id, texts, same = read_source(source)
            if res_id in seen:
                raise SourceError('%s: resource id %d is %s\'s already' % (source, res_id, seen[res_id]))
            seen[res_id] = source
            if (code, res_id) not in LANGUAGES:
                raise SourceError('%s: "@language %s %d" is none of the console\'s languages' % (source, code, res_id))
            if code != base_code:
                check_against_base(source, texts, same, base)
            languages.append((source, res_id, texts))
        lacking = ['%s (%d)' % language for language in LANGUAGES if language[1] not in seen]
        if lacking:
            raise SourceError('no source for %s: the console carries %d languages'
                              % (', '.join(lacking), len(LANGUAGES)))
        os.makedirs(args.out, exist_ok=True)
        lines = ['// Generated by tools/langtable from res/lang: the language tables.']
        for source, res_id, texts in languages:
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
