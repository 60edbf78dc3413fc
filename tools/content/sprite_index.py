#!/usr/bin/env python3
"""Writes content/sprites/index.txt: each sprite file's length, CRC-32, sprite names and sizes.

A run takes a file's names from the index when the file's bytes are the ones indexed, and reads the
file only when one of its pictures is drawn. It runs after every other generator, over the sprite
files they wrote (in --out) and the ones in content/sprites written by hand (with no "generator").
"""
import argparse
import json
import os
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
COMMITTED = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content", "sprites")
HEADER = "crashcourse sprite index 1"


def written_by_hand(path):
    with open(path) as f:
        return "generator" not in json.load(f)


def sprite_files(out_sprites):
    """File name -> path: the files the generators wrote, and the committed ones written by hand."""
    files = {}
    for folder, wanted in ((COMMITTED, written_by_hand), (out_sprites, lambda path: True)):
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                path = os.path.join(folder, name)
                if name.endswith(".json") and wanted(path):
                    files[name] = path
    return files


def plain_size(picture):
    size = picture.get("size") if isinstance(picture, dict) else None
    return (isinstance(size, list) and len(size) == 2 and
            all(isinstance(v, (int, float)) and not isinstance(v, bool) and v > 0 for v in size))


def entry(name, path):
    """The file's lines of the index; none for a file that is plainly not right, which a run then reads
    at once and refuses with its own reasons."""
    with open(path, "rb") as f:
        data = f.read()
    sprites = json.loads(data)["sprites"]
    if not all(plain_size(picture) for picture in sprites.values()):
        return []
    for sprite in sprites:
        if not sprite or any(c.isspace() for c in sprite):
            raise SystemExit("%s: sprite name %r has a space in it; the index lists names without" % (path, sprite))
    lines = ["file %s %d %08x" % (name, len(data), zlib.crc32(data))]
    return lines + ["  %s %r %r" % (sprite, *picture["size"]) for sprite, picture in sprites.items()]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="the content folder to write into")
    args = parser.parse_args()
    out_sprites = os.path.join(args.out, "sprites")
    lines = [HEADER]
    for name, path in sorted(sprite_files(out_sprites).items()):
        lines += entry(name, path)
    os.makedirs(out_sprites, exist_ok=True)
    with open(os.path.join(out_sprites, "index.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
