#!/usr/bin/env python3
"""Cases for check_units.py: two files in one unit, and whether they meet.

Run: python3 scripts/check_units_test.py
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_units  # noqa: E402

# (what the case shows, first file, second file, whether they may share a unit)
PAIRS = [
    ('static helpers of one name become overloads',
     'static int Scale(int v) { return v; }\n',
     'static double Scale(double v) { return v; }\n', False),
    ('helpers in anonymous namespaces inside the library namespace',
     'namespace vantrel {\nnamespace {\nvoid Apply(int) {}\n}  // namespace\n}  // namespace vantrel\n',
     'namespace vantrel {\nnamespace {\nvoid Apply(long) {}\n}  // namespace\n}  // namespace vantrel\n', False),
    ('register constants of one name',
     'namespace {\nconstexpr uint16_t kSoftwareSource = 0x10;\n}\n',
     'namespace {\nconstexpr uint16_t kSoftwareSource = 0x22;\n}\n', False),
    ('a constant inside an enclosed namespace hides the outer one',
     'namespace vantrel {\nconstexpr int kBoard = 1;\n}\n',
     'namespace vantrel::group19 {\nconstexpr int kBoard = 2;\n}\n', False),
    ('constants of sibling namespaces never meet',
     'namespace vantrel::first {\nconstexpr int kBoard = 1;\n}\n',
     'namespace vantrel::second {\nconstexpr int kBoard = 2;\n}\n', True),
    ('the same alias twice means one thing',
     'namespace reg = vantrel::board27;\nusing Clock = std::chrono::steady_clock;\n',
     'namespace reg = vantrel::board27;\nusing Clock = std::chrono::steady_clock;\n', True),
    ('namespace aliases to two namespaces',
     'namespace reg = vantrel::board27;\n', 'namespace reg = vantrel::board74;\n', False),
    ('types of one name',
     'namespace {\nstruct Rect {\n  int x;\n};\n}\n', 'namespace {\nclass Rect : public Base {};\n}\n', False),
    ('enumerators of unscoped enums, named or not',
     'namespace {\nenum : uint16_t { kRun = 2, kSteps = 3 };\n}\n',
     'namespace {\nenum Mode { kIdle, kRun };\n}\n', False),
    ('enumerators of scoped enums stay in their enum',
     'enum class First { kRun };\n', 'enum class Second { kRun };\n', True),
    ('file variables of one name',
     'namespace {\nint g_module;  // the token\n}\n', 'namespace {\nstd::mutex g_module;\n}\n', False),
    ('functions with external linkage are declared for all',
     'namespace vantrel {\nbool UtcToDateTime(uint64_t ns, DateTime* out) { return true; }\n}\n',
     'namespace vantrel {\nbool UtcToDateTime(uint64_t ns, UtcDateTime& out) { return true; }\n}\n', True),
    ('members of classes and members defined outside them',
     'struct A {\n  int Scale(int);\n  static constexpr int kRun = 1;\n};\nint A::Scale(int v) { return v; }\n',
     'struct B {\n  int Scale(long);\n  static constexpr int kRun = 2;\n};\nint B::Scale(long v) { return 1; }\n', True),
    ('names in function bodies and strings',
     'void One() {\n  static int counter = 0;\n  const char* s = "static int Two();";\n}\n',
     'void Two() {\n  static int counter = 1;\n}\n', True),
    ('a using directive reaches the file after it',
     'namespace vantrel {\nusing namespace std::chrono_literals;\n}\n', 'int Value();\n', False),
    ('a using declaration reaches the file after it',
     'namespace vantrel {\nnamespace {\nusing host::SleepMs;\n}\n}\n', 'int Value();\n', False),
    ('a using directive in the last file reaches nothing',
     'int Value();\n', 'using namespace vantrel;\n', True),
    ('a macro left defined reaches the file after it',
     '#define WIDTH(x) ((x) * 2)\nint Value();\n', 'int Other();\n', False),
    ('a macro undefined at its end does not',
     '#define WIDTH(x) \\\n  ((x) * 2)\nint Value();\n#undef WIDTH\n', 'int Other();\n', True),
    ('every declarator of a statement',
     'namespace {\nconstexpr int32_t kStop = 0, kInterrupting = 1, kRun = 3;\n}\n',
     'namespace {\nconstexpr uint16_t kRun = 2;\n}\n', False),
    ('a using declaration in the last file declares the name it brings',
     'namespace vantrel {\nnamespace {\nvoid SleepMs(int) {}\n}\n}\n',
     'namespace vantrel {\nnamespace {\nusing host::SleepMs;\n}\n}\n', False),
    ('a constant initialised by a lambda',
     'namespace {\nconstexpr Board kBoard = [] {\n  Board b{};\n  return b;\n}();\n}\n',
     'namespace {\nconstexpr int kBoard = 4;\n}\n', False),
]


class Files:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def write(self, text, name=None):
        self.count += 1
        path = os.path.join(self.folder, name or f'file{self.count}.cpp')
        with open(path, 'w', encoding='utf-8') as handle:
            handle.write(text)
        return path


class CheckUnitsTest(unittest.TestCase):
    def setUp(self):
        self.temporary = tempfile.TemporaryDirectory()
        self.files = Files(self.temporary.name)

    def tearDown(self):
        self.temporary.cleanup()

    def test_pairs(self):
        for what, first, second, may_share in PAIRS:
            with self.subTest(what):
                paths = [self.files.write(first), self.files.write(second)]
                faults = check_units.check([paths])
                self.assertEqual(not faults, may_share, faults)

    def test_a_header_one_file_reads_meets_the_others_names(self):
        header = self.files.write('namespace vantrel {\nvoid Apply(long);\n}\n', 'apply.h')
        reader = self.files.write('#include "apply.h"\nvoid Use() { vantrel::Apply(1); }\n')
        own = self.files.write('namespace vantrel {\nnamespace {\nvoid Apply(int) {}\n}\n}\n')
        both = self.files.write('#include "apply.h"\nnamespace vantrel {\nnamespace {\nvoid Apply(int) {}\n}\n}\n')
        self.assertTrue(check_units.check([[reader, own]]))
        self.assertTrue(check_units.check([[own, reader]]))
        # Read by both, the header's names meet the file's as they do apart.
        self.assertFalse(check_units.check([[reader, both]]))
        self.assertIn(header, check_units.included(reader))

    def test_split_begins_a_unit_at_a_file_that_would_meet_the_unit(self):
        plain = [self.files.write(f'namespace {{\nint Own{index}();\n}}\n') for index in range(5)]
        clashing = self.files.write('namespace {\nconstexpr int Own1() { return 1; }\n}\n')
        run = plain[:3] + [clashing] + plain[3:]
        units = check_units.split([['7'] + run], 16)
        self.assertEqual(units, [['7'] + plain[:3], ['7', clashing] + plain[3:]])
        self.assertFalse(check_units.check([unit[1:] for unit in units]))

    def test_split_shares_a_long_stretch_evenly(self):
        run = [self.files.write(f'int Shared{index}();\n') for index in range(20)]
        units = check_units.split([['0'] + run], 16)
        self.assertEqual([len(unit) - 1 for unit in units], [10, 10])
        self.assertEqual(sum((unit[1:] for unit in units), []), run)


if __name__ == '__main__':
    unittest.main()
