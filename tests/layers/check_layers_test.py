#!/usr/bin/env python3
"""The layer check finds every kind of crossing, names the file and the wall, and passes clean trees."""
import pathlib
import runpy
import subprocess
import sys
import tempfile
import types
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "tools" / "check-layers"


def load_check():
    """The check's functions, read from its script (which has no .py suffix to import by)."""
    return types.SimpleNamespace(**runpy.run_path(str(CHECK)))


class Crossings(unittest.TestCase):
    check = load_check()

    def walls(self, path, include):
        return [wall for wall, _ in self.check.crossings(path, include)]

    def test_each_wall_is_named(self):
        cases = [
            ("engine/scene/Log.cpp", "game/core/BadLogic.h", ["engine"]),
            ("engine/render/Camera.h", "app/Options.h", ["engine"]),
            ("game/core/BadLogic.cpp", "SDL2/SDL.h", ["game", "sdl"]),
            ("game/core/BadLogic.cpp", "box2d/box2d.h", ["game", "box2d"]),
            ("game/core/BadLogic.cpp", "engine/physics/detail/Box2DConvert.h", ["game"]),
            ("game/core/BadLogic.cpp", "engine/render/sdl/SdlTextRenderer.h", ["game"]),
            ("engine/render/Camera.cpp", "SDL.h", ["sdl"]),
            ("engine/render/Camera.cpp", "box2d/box2d.h", ["box2d"]),
            ("engine/physics/Rigidbody.h", "engine/physics/detail/ContactTracker.h", ["public"]),
            ("tests/engine/scene/LoaderTest.cpp", "game/GameTypes.h", ["engine-tests"]),
            ("tests/engine/scene/LoaderTest.cpp", "session/GameSession.h", ["engine-tests"]),
            ("engine/scene/Engine.cpp", "session/GameSession.h", ["engine"]),
            ("game/core/BadLogic.cpp", "session/ProcessGlobals.h", ["game"]),
            ("session/GameSession.cpp", "app/Options.h", ["session"]),
            ("session/GameSession.cpp", "engine/platform/sdl/SdlWindow.h", ["session"]),
            ("session/GameSession.cpp", "SDL2/SDL.h", ["session", "sdl"]),
        ]
        for path, include, walls in cases:
            with self.subTest(path=path, include=include):
                self.assertEqual(self.walls(path, include), walls)

    def test_includes_inside_the_walls_pass(self):
        cases = [
            ("engine/render/sdl/SdlRenderBackend.cpp", "SDL.h"),
            ("engine/physics/Rigidbody.cpp", "engine/physics/detail/Box2DConvert.h"),
            ("engine/physics/detail/ShapeBuilder.h", "engine/physics/detail/Box2DConvert.h"),
            ("engine/physics/detail/Box2DConvert.h", "box2d/box2d.h"),
            ("game/core/BadLogic.cpp", "engine/physics/Rigidbody.h"),
            ("app/GameRun.cpp", "engine/platform/sdl/SdlWindow.h"),
            ("tests/game/core/BadLogicTest.cpp", "game/core/BadLogic.h"),
            ("session/GameSession.cpp", "engine/platform/Presentation.h"),
            ("session/GameSession.cpp", "game/GameTypes.h"),
            ("app/GameRun.cpp", "session/GameSession.h"),
            ("tests/game/storage/StoreFixture.h", "session/GameSession.h"),
            ("bench/physics.cpp", "box2d/box2d.h"),
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                self.assertEqual(self.walls(path, include), [])


class WholeTree(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                file = pathlib.Path(root, path)
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_text(text)
            return subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)

    def test_a_crossing_fails_naming_file_line_and_wall(self):
        result = self.run_check({
            "engine/scene/Log.cpp": '#include "engine/scene/Log.h"\n#include "game/core/BadLogic.h"\n',
            "game/core/BadLogic.cpp": "#include <vector>\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("engine/scene/Log.cpp:2: crosses the engine wall: game/core/BadLogic.h", result.stderr)
        self.assertNotIn("BadLogic.cpp", result.stderr)

    def test_a_clean_tree_passes_quietly(self):
        result = self.run_check({"game/core/BadLogic.cpp": '#include "engine/scene/Engine.h"\n'})
        self.assertEqual((result.returncode, result.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
