#!/usr/bin/env python3
"""An installed game runs from wherever its folder tree is put, on its own content.

Installs the build into a temporary prefix, moves the prefix elsewhere, and runs the installed
binary from a folder of its own: it plays the same round as the build's binary, and it reads the
content installed beside it even though the source tree the build came from is still there (a scene
that only the installed copy holds loads; the build's binary reads it only when told with
--content-dir). The desktop entry and the AppStream metainfo pass their validators when those are
installed (tools/setup-deps installs them). A build with the JNI host installs its Java bridge
classes too, and the moved binary finds them for `--host jni`.

usage: installed_game_test.py BUILD_DIR BUILD_BINARY
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

APP_ID = "io.github.crashcourse.Crashcourse"
ICON_SIZES = (256, 128, 64, 48, 32, 16)
ONLY_INSTALLED_SCENE = "InstalledCopyOnly"


def run(args, cwd, data, env=None):
    return subprocess.run(args + ["--headless", "--data-dir", data], cwd=cwd, capture_output=True, text=True, env=env)


# LeakSanitizer cannot walk a live Java VM's threads: a sanitizer build runs --host jni without it.
JNI_ENV = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1")


def round_end(result):
    lines = [line for line in result.stdout.splitlines() if '"round_end"' in line]
    if result.returncode != 0 or len(lines) != 1:
        sys.exit(f"no round_end line (exit {result.returncode}):\n{result.stdout}{result.stderr}")
    return lines[0]


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_installed_files(prefix):
    wanted = ["bin/crashcourse", "share/crashcourse/content/scenes/Home.json",
              "share/crashcourse/content/sounds/sounds.json",
              f"share/applications/{APP_ID}.desktop", f"share/metainfo/{APP_ID}.metainfo.xml"]
    icons = {size: f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in ICON_SIZES}
    missing = [name for name in wanted + list(icons.values()) if not os.path.isfile(os.path.join(prefix, name))]
    if missing:
        sys.exit("not installed: " + ", ".join(missing))
    for size, name in icons.items():
        if png_size(os.path.join(prefix, name)) != (size, size):
            sys.exit(f"{name} is not {size}x{size}")


def validate(prefix):
    checks = [(["desktop-file-validate"], f"share/applications/{APP_ID}.desktop"),
              (["appstreamcli", "validate", "--no-net"], f"share/metainfo/{APP_ID}.metainfo.xml")]
    for command, name in checks:
        if shutil.which(command[0]) is None:
            print(f"{command[0]} is not installed (tools/setup-deps installs it); {name} not validated")
            continue
        result = subprocess.run(command + [os.path.join(prefix, name)], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"{command[0]} refuses {name}:\n{result.stdout}{result.stderr}")


def main():
    build_dir, build_binary = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="crashcourse-install-") as tmp:
        installed = os.path.join(tmp, "installed")
        subprocess.run(["cmake", "--install", build_dir, "--prefix", installed], check=True, stdout=subprocess.DEVNULL)
        check_installed_files(installed)
        validate(installed)

        moved = os.path.join(tmp, "moved")
        os.rename(installed, moved)
        content = os.path.join(moved, "share", "crashcourse", "content")
        shutil.copy(os.path.join(content, "scenes", "Home.json"),
                    os.path.join(content, "scenes", ONLY_INSTALLED_SCENE + ".json"))
        binary = os.path.join(moved, "bin", "crashcourse")
        cwd = os.path.join(tmp, "elsewhere")
        os.mkdir(cwd)
        data = os.path.join(tmp, "data")

        scene = ["--scene", ONLY_INSTALLED_SCENE, "--seconds", "0.2"]
        if run([binary] + scene, cwd, data).returncode != 0:
            sys.exit("the moved installed game did not read the content beside it")
        if run([build_binary] + scene, cwd, data).returncode == 0:
            sys.exit("the build's binary read the installed content without being told to")
        told = run([build_binary, "--content-dir", content] + scene, cwd, data)
        if told.returncode != 0:
            sys.exit(f"--content-dir was not read:\n{told.stderr}")

        launch = ["--launch", "1", "--seed", "1"]
        installed_round = round_end(run([binary] + launch, cwd, data))
        build_round = round_end(run([build_binary] + launch, cwd, data))
        if installed_round != build_round:
            sys.exit(f"the installed game played another round:\n{installed_round}\n{build_round}")
        if os.path.isfile(os.path.join(build_dir, "java", "crashcourse-host.jar")):
            jni_round = round_end(run([binary, "--host", "jni", "--ads", "complete"] + launch, cwd, data, JNI_ENV))
            if jni_round != build_round:
                sys.exit(f"the installed game played another round with --host jni:\n{jni_round}\n{build_round}")
    print("installed game: runs moved, on its own content, the same round as the build")


if __name__ == "__main__":
    main()
