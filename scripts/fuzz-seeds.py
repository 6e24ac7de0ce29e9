#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus (fuzz/corpus/<target>/) from the shipped assets and from
replies shaped like the fake servers' (tests/fakes/). Run again after those change."""
import json, os, shutil, struct, zlib, glob

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
out = os.path.join(root, "fuzz", "corpus")
res = os.path.join(root, "assets", "Resources")


def put(target, name, data):
    d = os.path.join(out, target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


shutil.rmtree(out, ignore_errors=True)

# Replies: the first byte picks the record type (red-packet types 0..27, game server 28..33).
song_list = json.dumps({"levelId": 3, "reservePassList": json.dumps(
    [{"passID": 3, "fileName": "clip_3", "names": ["甲", "乙", "丙"], "type": 1}]),
    "lifeState": 1, "configMaxPassCount": 100}, ensure_ascii=False)
register = json.dumps({"id": 4242, "currentMoney": 1.5, "token": "tok-1", "totalPassCount": 7,
                       "maxPassId": 1})
game_pass = json.dumps({"currentMoney": 2.25, "addMoney": 0.3, "totalPassCount": 8,
                        "redPacketList": [{"id": 1, "money": 0.3}]})
tables = json.dumps({"cash1Templates": [{"id": 1, "money": 0.3, "passCount": 10}],
                     "data": "{\"a\":1}"})
replies = [(0, register), (1, register), (3, tables), (6, game_pass), (7, "{\"count\":3}"),
           (25, "{\"money\":0.5,\"list\":[]}"), (28, song_list), (29, "{\"levelId\":4}"),
           (30, json.dumps({"rankList": [{"name": "x", "score": 10}]})),
           (33, json.dumps({"passID": 1, "fileName": "a", "names": ["a"], "type": 0}))]
for i, (kind, body) in enumerate(replies):
    put("replies", f"reply-{i}", bytes([kind]) + body.encode())

# The remote configuration: the built-in copy and a small operator-like one.
with open(os.path.join(res, "Configs", "GameConfig", "GameConfig.json"), "rb") as f:
    put("remote_config", "built-in", f.read())
put("remote_config", "small", '{"configs":[{"userLabel":"R1","labelRatio":100,"MaxLives":9,'
    '"redPacketConfig":{"redPacketServerUrl":["http://127.0.0.1:1/"]}}]}')

# Layouts: the smallest shipped ones.
layouts = sorted(glob.glob(os.path.join(res, "**", "*.layout"), recursive=True), key=os.path.getsize)
for path in layouts[:12]:
    with open(path, "rb") as f:
        put("layout", os.path.basename(path), f.read())

with open(os.path.join(res, "Data", "Fame.txt"), "rb") as f:
    put("template_table", "Fame", f.read())
put("template_table", "quoted", 'id,fame,level\n1,"a, b",3\n2,"x""y",4\n')

for path in glob.glob(os.path.join(res, "Lang", "**", "*.json"), recursive=True):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 200_000:
        put("lang", os.path.relpath(path, os.path.join(res, "Lang")).replace("/", "-"), data)

for i, text in enumerate(["<color=red>红包</color>到账", "<size=70>已满</size>",
                          "<b>粗</b><i>斜</i>\n第二行 long words that wrap around",
                          "<color=#ff000080>a</color><size=300>b</size>", "&lt;b&gt; &amp;"]):
    put("rich_text", f"markup-{i}", text)

for i, text in enumerate(["{0}/{1}\0server text", "{0:F2} {1:D2} {2:n0}\0", "{{0}} {3:#.##}\0x",
                          "恭喜获得{0}元\0{1}", "{0,10}{1,-5}\0abc"]):
    put("format", f"pattern-{i}", text)

for path in sorted(glob.glob(os.path.join(res, "**", "*.mp3"), recursive=True), key=os.path.getsize)[:3]:
    with open(path, "rb") as f:
        put("audio_clip", os.path.basename(path), f.read())
pcm = b"".join(struct.pack("<h", (i * 997) % 20000 - 10000) for i in range(800))
put("audio_clip", "tone.wav", b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVEfmt " +
    struct.pack("<IHHIIHH", 16, 1, 1, 22050, 44100, 2, 16) + b"data" +
    struct.pack("<I", len(pcm)) + pcm)


def png(w, h):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + b"".join(bytes([(x * 40) % 256, (y * 40) % 256, 128, 255])
                                     for x in range(w)) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


put("image", "head.png", png(6, 4))
put("image", "head.bmp", b"BM" + struct.pack("<IHHI", 54 + 16, 0, 0, 54) +
    struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, 16, 2835, 2835, 0, 0) +
    b"\x00\x00\xff\x00\xff\x00\x00\x00" + b"\xff\x00\x00\xff\xff\xff\x00\x00")
put("image", "head.gif", bytes.fromhex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b"))

put("embedded_json", "nested", json.dumps({"id": "a", "data": json.dumps({"level": 2, "name": "n",
    "scores": [1.5]}), "list": json.dumps([{"level": 1}])}))
put("embedded_json", "plain", '{"id":"b","data":"not json","list":"[]"}')
