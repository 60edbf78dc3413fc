#!/usr/bin/env python3
"""Writes the seed corpora of the two file fuzzers.

settings_file_fuzzer: sound settings files in the shapes the game writes, and the damaged ones the
store must set aside (cut off, not JSON, wrong version, bad checksum, values of the wrong kind,
numbers out of range, deep nesting, a text that is not UTF-8).
content_loaders_fuzzer: hostile content files; every file under content/ is a seed besides these.
course_file_fuzzer: hostile course files; every shipped course (content/courses) is a seed besides these.

The output is committed; rerun after changing the file formats."""
import json
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS_OUT = os.path.join(HERE, "corpus", "settings_file")
CONTENT_OUT = os.path.join(HERE, "corpus", "content_loaders")
COURSE_OUT = os.path.join(HERE, "corpus", "course_file")


def fnv1a64(data):
    h = 0xcbf29ce484222325
    for byte in data:
        h ^= byte
        h = (h * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return h


def checksum_of(values_text):
    return "%016x" % fnv1a64(values_text.encode("utf-8"))


def settings_file(values):
    compact = json.dumps(values, separators=(",", ":"), ensure_ascii=False, sort_keys=True)
    doc = {"version": 1, "values": values, "checksum": checksum_of(compact)}
    return json.dumps(doc, indent=2, ensure_ascii=False, sort_keys=False) + "\n"


def raw(values_text, checksum=None):
    return '{"version":1,"values":%s,"checksum":"%s"}' % (values_text, checksum or checksum_of(values_text))


GOOD = {"COIN": 2000, "FIRSTTIME": 1, "0BESTSCORE": 12345, "curDayKey": "2024/5/1", "强力椅unlocked": 1}
SEEDS = {
    "good": settings_file(GOOD),
    "empty-values": settings_file({}),
    "cut-off": settings_file(GOOD)[:40],
    "empty": "",
    "not-json": "COIN=2000\n",
    "array": "[1,2,3]",
    "no-version": '{"values":{},"checksum":"%s"}' % checksum_of("{}"),
    "version-2": '{"version":2,"values":{},"checksum":"%s"}' % checksum_of("{}"),
    "bad-checksum": raw('{"COIN":2000}', "0000000000000000"),
    "fraction": raw('{"COIN":1.5}'),
    "boolean": raw('{"GIFT":true}'),
    "null": raw('{"GIFT":null}'),
    "int-too-big": raw('{"COIN":2147483648}'),
    "int-min": raw('{"COIN":-2147483648}'),
    "number-overflow": '{"version":1,"values":{"COIN":1e999},"checksum":"x"}',
    "deep-values": '{"version":1,"values":{"a":' + "[" * 5000 + "]" * 5000 + '},"checksum":"x"}',
    "deep-root": "[" * 5000,
    "bad-utf8": raw('{"k":"\\u00ff"}').replace("\\u00ff", "\udcff"),
    "escaped-key": raw('{"a\\u0000b":1}'),
}


DEEP = "[" * 5000 + "]" * 5000
CONTENT_SEEDS = {
    "deep-scene": '{"objects":[{"name":"a","children":' + DEEP + "}]}",
    "deep-template": '{"root":{"name":"a","behaviours":[{"type":"Camera","size":' + DEEP + "}]}}",
    "deep-sprites": '{"sprites":{"a":' + DEEP + "}}",
    "deep-catalog": '{"achievements":[{"id":"a","title":' + DEEP + "}]}",
    "number-overflow-sprite": '{"sprites":{"a":{"shapes":[{"circle":{"radius":1e999}}]}}}',
    "number-overflow-scene": '{"objects":[{"name":"a","position":[1e999,0]}]}',
    "unknown-type": '{"objects":[{"name":"a","behaviours":[{"type":"NoSuchThing"}]}]}',
    "missing-template": '{"objects":[{"template":"no/such"}]}',
    "template-escape": '{"objects":[{"template":"../../etc/passwd"}]}',
    "bad-utf8": '{"objects":[{"name":"\udcff"}]}'.replace("\\udcff", "\udcff"),
}

LAUNCH = ('{"kind":"launch_platform","name":"Deck","x":-2,"y":1.5,"rotation":0,"picture":"course_deck","order":2,'
          '"shape":{"box":[5.5,1.5],"offset":[0,-0.75]},"friction":0.6,"rest":{"box":[5.5,1.6],"offset":[0,0.8]}}')
FINISH = '{"kind":"finish","name":"Flag","x":90,"y":0,"rotation":0,"picture":"course_flag","order":-35}'
SLOPE = ('{"kind":"slope","name":"Ramp","x":10,"y":0,"rotation":0,"picture":"course_ramp","order":1,'
         '"shape":{"points":[[0,0],[12,0],[12,3.2]]},"friction":0.6}')
CRATE = ('{"kind":"loose","name":"Crate0","x":20,"y":0.5,"rotation":0,"picture":"course_crate","order":10,'
         '"shape":{"box":[1,1],"offset":[0,0]},"friction":0.7,"mass":6}')
METEORS = '{"kind":"meteor_field","name":"Shower","x":0,"y":0,"rotation":0,"spawns":[[6,24],[11,24]],"number":10,"secondsDrop":0.6}'


def course(pieces, format_number=2):
    return ('{"format":%d,"name":"Yard","map":0,"backdrop":"meadow","view":{"x":40,"y":10,"size":20},"pieces":[%s]}'
            % (format_number, pieces))


COURSE_SEEDS = {
    "good": course(LAUNCH + "," + FINISH),
    "every-shape": course(",".join([LAUNCH, SLOPE, CRATE, METEORS, FINISH])),
    "concave": course(LAUNCH + "," + FINISH + "," + SLOPE.replace("[12,3.2]", "[12,3.2],[6,0.5],[0,3]")),
    "no-finish": course(LAUNCH),
    "unknown-kind": course(LAUNCH + "," + FINISH.replace("finish", "spring")),
    "number-overflow": course(LAUNCH + "," + FINISH.replace("90", "1e999")),
    "outside-world": course(LAUNCH + "," + FINISH.replace("90", "1e300")),
    "future-format": course(LAUNCH + "," + FINISH, 3),
    "old-format": course(LAUNCH + "," + FINISH, 1),
    "many-pieces": course(",".join([LAUNCH, FINISH] + ["{}"] * 3000)),
    "deep": course(LAUNCH + "," + DEEP),
    "not-object": "[]",
    "empty": "",
    "bad-utf8": course(FINISH.replace("Flag", "\udcff")).replace("\\udcff", "\udcff"),
}


def write(folder, seeds):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, text in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.encode("utf-8", "surrogateescape"))


def main():
    write(SETTINGS_OUT, SEEDS)
    write(CONTENT_OUT, CONTENT_SEEDS)
    write(COURSE_OUT, COURSE_SEEDS)


if __name__ == "__main__":
    main()
