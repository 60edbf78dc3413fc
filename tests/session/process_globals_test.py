#!/usr/bin/env python3
"""Every process-wide value the game keeps is put back when a game session ends.

A mutable static data member in a game header (`static inline int coin = 0;`) or a mutable static
in a game source file outlives the session that set it, so the next session in the same process
(the next test) would start from what the last one left. Each must be named in the reset table,
session/ProcessGlobals.cpp: a header's member as Class::member (one class per header, named as the
file), a source file's static by its name. Constants (`constexpr`, `const`) need no reset, nor do
the managers' `InstanceSlot`s, which read as empty once their object is gone.
"""
import pathlib
import re
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
RESET_TABLE = ROOT / "session" / "ProcessGlobals.cpp"
STATIC = re.compile(r"\bstatic\s+(?!_)(?P<rest>.*)")
CONSTANT = re.compile(r"\b(constexpr|const|consteval|constinit)\b")


def declared_name(rest):
    """The name a `static ...` declaration gives a mutable value, or None for a function, a
    constant or an instance slot."""
    declaration = re.split(r"[=;{]", rest, maxsplit=1)[0]
    if "(" in declaration or CONSTANT.search(declaration) or "InstanceSlot<" in declaration:
        return None
    words = re.findall(r"[A-Za-z_]\w*", declaration)
    return words[-1] if len(words) >= 2 else None


def mutable_statics(game):
    """(qualified name, file, line) of every mutable static under the folder `game`."""
    found = []
    for file in sorted(game.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            match = STATIC.search(code)
            name = match and declared_name(match.group("rest"))
            if name:
                qualified = f"{file.stem}::{name}" if file.suffix == ".h" else name
                found.append((qualified, file, number))
    return found


def missing_from(table_text, statics):
    return [s for s in statics if not re.search(r"(?<![\w:])" + re.escape(s[0]) + r"\b", table_text)]


class ResetTable(unittest.TestCase):
    def test_every_mutable_static_of_the_game_is_in_the_reset_table(self):
        statics = mutable_statics(ROOT / "game")
        self.assertIn("CoinManager::coin", [s[0] for s in statics], "the scan finds the balance")
        missing = missing_from(RESET_TABLE.read_text(encoding="utf-8"), statics)
        self.assertEqual(
            [f"{file.relative_to(ROOT)}:{line}: {name}" for name, file, line in missing], [],
            "process-wide values the session does not put back; add each to resetProcessGlobals "
            "in session/ProcessGlobals.cpp")

    def test_the_scan_tells_values_from_functions_constants_and_slots(self):
        header = """
class Tally {
public:
    static inline int count = 0;
    static std::vector<std::string> names;
    static inline cc::UIEvent Changed;
    static constexpr int kMax = 3;
    static const std::string kName;
    static inline cc::InstanceSlot<Tally> Instance;
    static void reset();
    static int sum(int a,
                   int b);
    // static inline int commentedOut = 0;
    static_assert(sizeof(int) == 4);
};
"""
        source = "namespace {\nstatic int callsSoFar = 0;\n}\nint f() { return static_cast<int>(1.0); }\n"
        with tempfile.TemporaryDirectory() as folder:
            game = pathlib.Path(folder)
            (game / "core").mkdir()
            (game / "core" / "Tally.h").write_text(header)
            (game / "core" / "Tally.cpp").write_text(source)
            statics = mutable_statics(game)
            names = [s[0] for s in statics]
            self.assertEqual(names, ["callsSoFar", "Tally::count", "Tally::names", "Tally::Changed"])
            table = "void resetProcessGlobals() {\n    Tally::count = 0;\n    Tally::Changed = {};\n}\n"
            self.assertEqual([s[0] for s in missing_from(table, statics)], ["callsSoFar", "Tally::names"])


if __name__ == "__main__":
    unittest.main()
