#!/usr/bin/env python3
"""The language-table tool: what it refuses in a translated source, and what it writes."""

import contextlib
import io
import os
import struct
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'langtable'))
import langtable  # noqa: E402

# A base with every id: a few texts of each kind that a check looks at, the rest plain words.
BASE_TEXTS = {
    42000: '&Protect',
    42111: 'Launch the Wizard\\u0020',
    42132: "How do you want to protect '%s'?",
    42184: 'First line.\\n\\nAre you sure?',
    42250: 'Not enabled. <a>Read more...</a><br><br>Enable it now?',
    42252: 'Temporary passwords key (%d ... %d)',
    50000: 'Quorvex',
    50002: 'OK',
}
# The same texts, translated.
GOOD_TEXTS = {
    42000: '&Schützen',
    42111: 'Assistent starten\\u0020',
    42132: "Wie möchten Sie '%s' schützen?",
    42184: 'Erste Zeile.\\n\\nSind Sie sicher?',
    42250: 'Nicht aktiviert. <a>Mehr erfahren...</a><br><br>Jetzt aktivieren?',
    42252: 'Schlüssel der temporären Kennwörter (%d ... %d)',
    50000: 'Quorvex',
    50002: 'OK',
}


def source(code, res_id, texts, extra_lines=()):
    lines = ['@language %s %d' % (code, res_id)] + list(extra_lines)
    for string_id in sorted(langtable.valid_ids()):
        if string_id in texts:
            lines.append('%d = %s' % (string_id, texts[string_id]))
    return '\n'.join(lines) + '\n'


def all_texts(special, plain):
    texts = {i: '%s %d' % (plain, i) for i in langtable.valid_ids()}
    texts.update(special)
    return texts


class LangTableTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.base = self.write('en.txt', source('EN', 23500, all_texts(BASE_TEXTS, 'Word')))

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        return path

    def others(self, leave_out=None):
        """Good sources for the languages besides English and German."""
        texts = all_texts(GOOD_TEXTS, 'Wort')
        return [self.write('%s.txt' % code.lower(), source(code, res_id, texts, ['@same 50002']))
                for code, res_id in langtable.LANGUAGES if code not in ('EN', 'DE', leave_out)]

    def run_tool(self, *sources, others=None):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = langtable.main(['--base', self.base, '--out', os.path.join(self.dir.name, 'out'),
                                   '--rc', os.path.join(self.dir.name, 'out.rc'), self.base] + list(sources)
                                  + (self.others() if others is None else others))
        return code, err.getvalue()

    def german(self, changes=None, drop=(), extra_lines=('@same 50002',)):
        texts = all_texts(GOOD_TEXTS, 'Wort')
        texts.update(changes or {})
        for string_id in drop:
            del texts[string_id]
        return self.write('de.txt', source('DE', 23501, texts, extra_lines))

    def assertRefused(self, path, *fragments):
        code, err = self.run_tool(path)
        self.assertEqual(1, code, err)
        for fragment in fragments:
            self.assertIn(fragment, err)

    def test_a_complete_translation_is_written_as_tables(self):
        code, err = self.run_tool(self.german())
        self.assertEqual(0, code, err)
        with open(os.path.join(self.dir.name, 'out', 'de_42000.bin'), 'rb') as f:
            data = f.read()
        first, count, reserved, offset0 = struct.unpack_from('<IIII', data)
        self.assertEqual((42000, 322, 0, 12 + 4 * 322), (first, count, reserved, offset0))
        end = data.index(b'\0\0', offset0)
        end += (end - offset0) % 2
        self.assertEqual('&Schützen', data[offset0:end].decode('utf-16-le'))
        with open(os.path.join(self.dir.name, 'out.rc'), encoding='utf-8') as f:
            rc = f.read()
        for res_id in (23501, 24501, 25501):
            self.assertIn('%d LANG_DATA' % res_id, rc)

    def test_each_mismatch_with_the_base_is_refused(self):
        cases = [
            ('a missing string', dict(drop=[42132]), 'lacks 1 strings of the base, first 42132'),
            ('a placeholder lost', dict(changes={42132: 'Wie schützen?'}), '42132: placeholders none'),
            ('placeholders of another kind', dict(changes={42252: 'Schlüssel (%s ... %d)'}), '42252: placeholders'),
            ('a link tag lost', dict(changes={42250: 'Nicht aktiviert. Mehr erfahren...<br><br>Jetzt?'}),
             '42250: markup tags'),
            ('a link tag renamed', dict(changes={42250: 'Aus. <A1>Mehr...</A1><br><br>Jetzt?'}), '42250: markup tags'),
            ('the accelerator lost', dict(changes={42000: 'Schützen'}), '42000: 0 accelerators, the base has 1'),
            ('a second accelerator', dict(changes={42000: '&Sch&ützen'}), '42000: 2 accelerators, the base has 1'),
            ('an accelerator where the base has none', dict(changes={42001: '&Wort'}),
             '42001: 1 accelerators, the base has 0'),
            ('an empty translation', dict(changes={42001: ''}), '42001: empty, the base is not'),
            ('the end blank dropped', dict(changes={42111: 'Assistent starten'}), '42111: the base ends in a blank'),
            ('an accelerator on a blank', dict(changes={42000: 'Sch& ützen'}), '42000: the accelerator marks a blank'),
            ('an accelerator on a quotation mark', dict(changes={42000: 'Schützen &«Wort»'}),
             '42000: the accelerator marks "«"'),
            ('a line break lost', dict(changes={42184: 'Erste Zeile. Sind Sie sicher?'}), '42184: 0 line breaks'),
            ('a text left in the base language', dict(changes={42001: 'Word 42001'}), '42001: left as in the base'),
            ('a deliberate sameness that is no longer true', dict(extra_lines=['@same 50002 42001']),
             '42001: listed as the same as the base, but it differs'),
        ]
        for what, arguments, message in cases:
            with self.subTest(what):
                self.assertRefused(self.german(**arguments), message)

    def test_placeholders_must_keep_their_order(self):
        self.base = self.write('en.txt', source('EN', 23500, all_texts({42252: 'From %1 to %2 of %s'}, 'Word')))
        swapped = all_texts({42252: 'Von %2 bis %1 aus %s'}, 'Wort')
        self.assertRefused(self.write('de.txt', source('DE', 23501, swapped)), '42252: placeholders')

    def test_same_texts_pass_when_listed_or_made_of_names_only(self):
        # 50000 is only a name and passes unlisted; 50002 "OK" passes because it is listed.
        code, err = self.run_tool(self.german())
        self.assertEqual(0, code, err)
        self.assertRefused(self.german(extra_lines=()), '50002: left as in the base')

    def test_signs_that_only_look_like_markers_pass(self):
        cases = [
            ('a doubled ampersand is no accelerator', {42000: 'Schützen && &Sperren'}),
            ('a per cent sign before a word is no placeholder', {42001: '100 % des fichiers'}),
        ]
        for what, changes in cases:
            with self.subTest(what):
                code, err = self.run_tool(self.german(changes))
                self.assertEqual(0, code, err)

    def test_every_language_of_the_console_must_have_its_source(self):
        code, err = self.run_tool(self.german(), others=self.others(leave_out='JA'))
        self.assertEqual(1, code)
        self.assertIn('no source for JA (23509)', err)
        self.assertFalse(os.path.exists(os.path.join(self.dir.name, 'out', 'de_42000.bin')),
                         'a refused run leaves no tables behind')

    def test_an_accelerator_on_a_blank_in_the_base_is_refused(self):
        self.base = self.write('en.txt', source('EN', 23500, all_texts({**BASE_TEXTS, 42001: 'Save & exit'}, 'Word')))
        self.assertRefused(self.german(), 'en.txt: 1 problems', '42001: the accelerator marks a blank')

    def test_an_unknown_id_on_a_same_line_is_refused(self):
        self.assertRefused(self.german(extra_lines=['@same 12345']), '12345 is not a UI string id')

    def test_every_problem_is_reported_at_once(self):
        code, err = self.run_tool(self.german({42000: 'Schützen', 42132: 'Wie?'}))
        self.assertEqual(1, code)
        self.assertIn('2 problems against the base', err)


if __name__ == '__main__':
    unittest.main()
