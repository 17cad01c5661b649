#!/usr/bin/env python3
"""The build graph: the console's resources follow the language tables, and the tables follow the
contents of their sources and of the tool that makes them.

Run as: build_graph_test.py BUILD_DIR (a Ninja build folder of the project)."""

import glob
import os
import subprocess
import sys
import unittest

BUILD = None
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def inputs_of(target):
    """The inputs Ninja knows for one output of the build, as absolute paths."""
    out = subprocess.run(['ninja', '-C', BUILD, '-t', 'query', target], check=True,
                         capture_output=True, text=True).stdout
    found = set()
    section = None
    for line in out.splitlines():
        stripped = line.strip()
        if stripped.startswith('input:'):
            section = 'input'
        elif stripped.startswith('outputs:'):
            section = 'outputs'
        elif section == 'input' and line.startswith('    '):
            path = stripped.lstrip('|').strip()
            found.add(os.path.normpath(path if os.path.isabs(path) else os.path.join(BUILD, path)))
    return found


class BuildGraphTest(unittest.TestCase):
    def test_the_console_resources_depend_on_every_table(self):
        got = inputs_of('CMakeFiles/QXA64.dir/res/QXA64.rc.res')
        tables = os.path.join(BUILD, 'res', 'lang')
        wanted = {os.path.join(tables, 'lang_tables.rc')}
        for source in glob.glob(os.path.join(ROOT, 'res', 'lang', '??.txt')):
            stem = os.path.splitext(os.path.basename(source))[0]
            wanted |= {os.path.join(tables, '%s_%d.bin' % (stem, first)) for first in (42000, 40100, 50000)}
        self.assertEqual(15 * 3 + 1, len(wanted))
        self.assertEqual(set(), wanted - got, 'tables the console resources do not depend on')

    def test_the_tables_follow_the_tool_and_the_contents_of_their_sources(self):
        got = inputs_of('res/lang/lang_tables.rc')
        self.assertIn(os.path.join(ROOT, 'tools', 'langtable', 'langtable.py'), got)
        self.assertIn(os.path.join(BUILD, 'res', 'lang', 'lang_sources.sha256'), got)


if __name__ == '__main__':
    BUILD = sys.argv.pop(1)
    unittest.main()
