"""The banks compiled into the programs against the banks as the tests know
them (banks.py, typed independently): every text letter for letter and every
right answer, so that a slip in a row no random run happens to draw is caught
too. Reads the C++ sources; needs no display."""

import ast
import pathlib
import re
import unittest

import banks

SOURCE = pathlib.Path(__file__).resolve().parents[2]
QUESTION = re.compile(r'\{\s*("(?:[^"\\]|\\.)*")\s*,\s*\{([^}]*)\}\s*,\s*(\d+)\s*\}', re.S)
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')


def compiled_bank(program):
    text = (SOURCE / program / 'questionbank.cpp').read_text(encoding='utf-8')
    return [(ast.literal_eval(question),
             tuple(ast.literal_eval(s) for s in STRING.findall(answers)),
             int(right))
            for question, answers, right in QUESTION.findall(text)]


class BanksTest(unittest.TestCase):
    def test_compiled_banks_match(self):
        for program, expected in (('zorvik', banks.ZORVIK), ('zorvik1', banks.ZORVIK1),
                                  ('zorvik2', banks.ZORVIK2)):
            with self.subTest(program=program):
                actual = compiled_bank(program)
                self.assertEqual(len(actual), len(expected))
                for number, (got, want) in enumerate(zip(actual, expected), start=1):
                    self.assertEqual(got, want, f'{program}, question {number}')


if __name__ == '__main__':
    unittest.main()
