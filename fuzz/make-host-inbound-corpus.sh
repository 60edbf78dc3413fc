#!/bin/sh
# Writes the seed corpus of host_inbound_fuzzer: every message the host may send, in the shapes
# the host sends them, and hostile shapes (deep nesting, numbers no double holds, bad UTF-8, a
# text one byte over the limit, wrong addresses). The output is committed; rerun after changing
# the message set.
set -eu
dir="$(dirname "$0")/corpus/host_inbound"
rm -rf "$dir"
mkdir -p "$dir"

seed() { printf '%s\n%s' "$2" "$3" > "$dir/$1"; }
repeat() { i=0; while [ "$i" -lt "$2" ]; do printf '%s' "$1"; i=$((i + 1)); done; }

# Every message, well formed.
seed ready        onAdReady    '{"type":"RewardVideo","param":"101","msg":"ready"}'
seed show-16      onAdShow     '{"type":"Interstitial","param":"16","msg":""}'
seed close-16     onAdClose    '{"type":"Interstitial","param":"16","msg":""}'
seed close-patch  onAdClose    '{"type":"Patch","param":"10001","msg":""}'
seed failed-101   onAdFailed   '{"type":"RewardVideo","param":"101","msg":"no fill"}'
seed failed-17    onAdFailed   '{"type":"Interstitial","param":"17","msg":"no fill"}'
seed click-1200   onAdClick    '{"type":"Banner","param":"1200","msg":""}'
seed complete-101 onAdComplete '{"type":"RewardVideo","param":"101","msg":"done"}'
seed complete-102 onAdComplete '{"type":"RewardVideo","param":"102","msg":"done"}'
seed pay-success  paySuccess   '{"param":"9","msg":"ok"}'
seed pay-failed   payFailed    '{"param":"9","msg":"declined"}'
seed pay-cancel   payCancel    '{"param":"9","msg":"cancel"}'

# Params that are not wholly decimal, and members of the wrong kind.
seed param-letters  onAdComplete '{"param":"101abc"}'
seed param-empty    onAdComplete '{"param":""}'
seed param-plus     onAdComplete '{"type":"RewardVideo","param":"+101"}'
seed param-zero     onAdComplete '{"type":"RewardVideo","param":"0101"}'
seed param-escaped  onAdComplete '{"type":"RewardVideo","param":"\u0031\u0030\u0031"}'
seed type-banner    onAdComplete '{"type":"Banner","param":"101"}'
seed param-space    onAdComplete '{"param":" 101"}'
seed param-overflow onAdComplete '{"param":"4294967397"}'
seed param-number   onAdComplete '{"param":101}'
seed param-object   onAdClose    '{"param":{"param":"16"}}'
seed extras         onAdComplete '{"param":"101","extra":[1,{"a":null}],"b":true}'

# Numbers no double can hold, and bad text.
seed huge-number     onAdComplete '{"param":"101","n":1e999}'
seed huge-negative   onAdFailed   '{"param":"101","n":-1e400}'
seed huge-in-param   onAdShow     '{"param":1e999}'
printf 'onAdComplete\n{"param":"101","msg":"\303\050"}' > "$dir/bad-utf8"
printf 'onAdClose\n{"param":"16","msg":"\355\240\200"}' > "$dir/utf8-surrogate"
printf 'onAdShow\n{"param":"16"\000}' > "$dir/nul-byte"
seed not-json      onAdShow 'param=16'
seed cut-off       onAdClose '{"param":"16"'
seed root-array    onAdClose '["16"]'
seed empty-payload onAdClose ''

# Nesting: just within the limit, just over it, and far beyond it.
seed deep-16 onAdComplete "{\"param\":\"101\",\"x\":$(repeat '[' 15)$(repeat ']' 15)}"
seed deep-17 onAdComplete "{\"param\":\"101\",\"x\":$(repeat '[' 16)$(repeat ']' 16)}"
seed deep-2000-objects onAdComplete "{\"x\":$(repeat '{"a":' 2000)1$(repeat '}' 2000)}"
seed deep-30000-arrays onAdClose "{\"param\":\"16\",\"x\":$(repeat '[' 30000)}"

# Exactly the size limit, and one byte over it.
head='{"param":"101","msg":"'
tail='"}'
fill=$((65536 - ${#head} - ${#tail}))
{ printf 'onAdComplete\n%s' "$head"; head -c "$fill" /dev/zero | tr '\0' 'a'; printf '%s' "$tail"; } > "$dir/size-limit"
{ printf 'onAdComplete\n%s' "$head"; head -c "$((fill + 1))" /dev/zero | tr '\0' 'a'; printf '%s' "$tail"; } > "$dir/size-limit-plus-1"

# Wrong addresses and operations that are no host message.
seed other-object  'GUIManager/onAdComplete' '{"param":"101"}'
seed own-handler   'RequreFloatIcon'         ''
seed unknown-op    'onAdExplode'             '{"param":"101"}'
seed case-op       'ONADCOMPLETE'            '{"param":"101"}'
seed empty-op      ''                        '{"param":"101"}'
