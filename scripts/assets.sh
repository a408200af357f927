#!/usr/bin/env bash
# Regenerates every generated asset from its source in assets-src/:
#   atlases      assets-src/Sprites/<path>/ (*.svg, words.tsv)  -> assets/Sprites/<path>.png + .atlas.json
#   sounds       assets-src/Audios/sounds.sh                    -> assets/Audios/*.wav
#   languages    assets-src/LTLocalization/<code>.json          -> assets/LTLocalization/<code>.txt
#   SDK configs  assets-src/SDK/<name>.json                     -> assets/<name>.bytes
#   key stamp    settings/build.json                            -> assets/keys.sha256
#
# usage: scripts/assets.sh [--check] [--sheets DIR] [--bin DIR]
#   --check       regenerate into a temporary directory and fail, naming each file, when a
#                 committed output differs (pictures by decoded pixels, the rest by bytes)
#   --sheets DIR  also write a contact sheet of every atlas into DIR, for review
#   --bin DIR     take atlaspack, ltlang and qbcrypt from DIR instead of building them
set -euo pipefail
# Bash 5.2 would put the matched text for "&" in ${var//pattern/replacement}.
shopt -u patsub_replacement 2>/dev/null || true

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/assets-src
assets=$root/assets

usage() {
  sed -n '9,13p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

check=0
sheets=""
bin=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --check) check=1 ;;
    --sheets) [[ $# -ge 2 ]] || usage; sheets=$(mkdir -p "$2" && cd "$2" && pwd); shift ;;
    --bin) [[ $# -ge 2 ]] || usage; bin=$(cd "$2" && pwd); shift ;;
    *) usage ;;
  esac
  shift
done

fail() {
  echo "assets.sh: $*" >&2
  exit 1
}

for tool in rsvg-convert sox cmake sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/assets
mkdir -p "$out"

# ---- keys: read from the settings file into files only this user can read, never into argv.
keys=$work/keys
mkdir -m 700 "$keys"
cat >"$work/setting.cmake" <<'CMAKE'
file(READ "${SETTINGS}" json)
string(JSON value ERROR_VARIABLE error GET "${json}" "${KEY}")
if(error)
  message(FATAL_ERROR "${SETTINGS}: ${error}")
endif()
file(WRITE "${OUT}" "${value}")
CMAKE
read_setting() {
  (umask 077 && cmake -DSETTINGS="$root/settings/build.json" -DKEY="$1" -DOUT="$2" -P "$work/setting.cmake") ||
    fail "cannot read \"$1\" from settings/build.json"
}
read_setting languageKey "$keys/language"
read_setting configKey "$keys/config"
printf '%s%s' "$(<"$keys/language")" "$(<"$keys/config")" | sha256sum | cut -d' ' -f1 >"$out/keys.sha256"

# The build refuses to configure while the stamp disagrees with the settings, and the tools
# are built next: so a new stamp goes in first, and back out if this run does not finish.
stamp=$assets/keys.sha256
if ! cmp -s "$out/keys.sha256" "$stamp"; then
  [[ $check -eq 1 ]] && fail "assets/keys.sha256 was made with other keys than settings/build.json holds; run scripts/assets.sh"
  [[ -f $stamp ]] && cp "$stamp" "$work/keys.sha256.old"
  mkdir -p "$assets"
  cp "$out/keys.sha256" "$stamp"
  trap 'if [[ -f $work/keys.sha256.old ]]; then cp "$work/keys.sha256.old" "$stamp"; else rm -f "$stamp"; fi; rm -rf "$work"' EXIT
fi

if [[ -z $bin ]]; then
  log=$(mktemp)
  if ! "$root/scripts/build.sh" release atlaspack ltlang qbcrypt >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    fail "building the asset tools failed"
  fi
  rm -f "$log"
  bin=$root/build/release/bin
fi
need_tool() {
  [[ -x $bin/$1 ]] || fail "$bin/$1 is missing"
}

# ---- atlases
xml_escape() {
  local text=$1
  text=${text//"&"/"&amp;"}
  text=${text//"<"/"&lt;"}
  text=${text//">"/"&gt;"}
  printf '%s' "$text"
}

# Fills a template for every row of words.tsv, writing NAME.svg into the render directory.
make_word_svgs() {
  local table=$1 dest=$2 number=0 name template colour size text text2 svg centre
  while IFS=$'\t' read -r name template colour size text text2 || [[ -n $name ]]; do
    number=$((number + 1))
    [[ -z $name || $name == \#* ]] && continue
    local where="${table#"$root/"}:$number"
    [[ -f $src/templates/$template.svg ]] || fail "$where: no template \"$template\""
    [[ $size =~ ^[0-9]+$ ]] || fail "$where: the font size \"$size\" is not a number"
    [[ -n $text ]] || fail "$where: no text"
    [[ -e $dest/$name.svg ]] && fail "$where: \"$name\" is also drawn as $name.svg"
    svg=$(<"$src/templates/$template.svg")
    svg=${svg//"{{COLOR}}"/"$colour"}
    svg=${svg//"{{SIZE}}"/"$size"}
    svg=${svg//"{{TEXT}}"/"$(xml_escape "$text")"}
    svg=${svg//"{{TEXT2}}"/"$(xml_escape "$text2")"}
    # A line of CJK or capitals sits centred on row c when its baseline is 0.36 em lower.
    while [[ $svg =~ \{\{BASE:([0-9]+)\}\} ]]; do
      centre=${BASH_REMATCH[1]}
      svg=${svg//"{{BASE:$centre}}"/"$((centre + size * 36 / 100))"}
    done
    [[ $svg == *"{{"* ]] && fail "$where: template \"$template\" has a placeholder the row does not fill"
    printf '%s\n' "$svg" >"$dest/$name.svg"
  done <"$table"
}

need_tool atlaspack
atlas_dirs=()
while IFS= read -r dir; do
  compgen -G "$dir/*.svg" >/dev/null || [[ -f $dir/words.tsv ]] || continue
  atlas_dirs+=("${dir#"$src/Sprites/"}")
done < <(find "$src/Sprites" -mindepth 1 -type d | LC_ALL=C sort)

jobs=$work/render.jobs
: >"$jobs"
for atlas in "${atlas_dirs[@]}"; do
  render=$work/render/$atlas
  mkdir -p "$render" "$work/png/$atlas"
  cp "$src/palette.css" "$render/"
  for svg in "$src/Sprites/$atlas"/*.svg; do
    [[ -e $svg ]] && cp "$svg" "$render/"
  done
  [[ -f $src/Sprites/$atlas/words.tsv ]] && make_word_svgs "$src/Sprites/$atlas/words.tsv" "$render"
  for svg in "$render"/*.svg; do
    printf '%s\n%s\n' "$svg" "$work/png/$atlas/$(basename "$svg" .svg).png" >>"$jobs"
  done
done
# shellcheck disable=SC2016
xargs -d '\n' -P "$(nproc)" -n 2 sh -c 'rsvg-convert -f png -o "$2" "$1" || { echo "cannot render $1" >&2; exit 255; }' _ \
  <"$jobs" || fail "rendering the sprite sources failed"

for atlas in "${atlas_dirs[@]}"; do
  mkdir -p "$(dirname "$out/Sprites/$atlas")"
  pivots=()
  [[ -f $src/Sprites/$atlas/pivots.txt ]] && pivots=(--pivots "$src/Sprites/$atlas/pivots.txt")
  "$bin/atlaspack" pack "$out/Sprites/$atlas" "${pivots[@]}" "$work/png/$atlas"/*.png >/dev/null ||
    fail "packing Sprites/$atlas failed"
  if [[ -n $sheets ]]; then
    "$bin/atlaspack" sheet "$out/Sprites/$atlas" "$sheets/${atlas//\//_}.png" || fail "sheet of Sprites/$atlas failed"
  fi
done

# ---- sounds
mkdir -p "$out/Audios"
bash "$src/Audios/sounds.sh" "$out/Audios" || fail "synthesising the sounds failed"

# ---- language files
mkdir -p "$out/LTLocalization"
for json in "$src/LTLocalization"/*.json; do
  [[ -e $json ]] || continue
  need_tool ltlang
  code=$(basename "$json" .json)
  "$bin/ltlang" encrypt "$json" "$out/LTLocalization/$code.txt" --key-file "$keys/language" ||
    fail "encrypting ${json#"$root/"} failed"
done

# ---- SDK configuration assets (last: they need the foundation's qbcrypt)
for json in "$src/SDK"/*.json; do
  [[ -e $json ]] || continue
  need_tool qbcrypt
  name=$(basename "$json" .json)
  "$bin/qbcrypt" encrypt "$json" "$out/$name.bytes" --key-file "$keys/config" ||
    fail "encrypting ${json#"$root/"} failed"
done

# ---- compare with, or install into, assets/
committed_files() {
  (
    cd "$assets" 2>/dev/null || exit 0
    find Sprites Audios LTLocalization -type f 2>/dev/null
    find . -maxdepth 1 -type f \( -name 'QBADSCfg*' -o -name 'QBAnalyticsCfg*' -o -name 'QBOtherSDKCfg*' \
      -o -name keys.sha256 \) -printf '%P\n'
  ) | LC_ALL=C sort
}
generated_files() {
  (cd "$out" && find . -type f -printf '%P\n') | LC_ALL=C sort
}
same_file() {
  if [[ $1 == *.png ]]; then
    "$bin/atlaspack" compare "$1" "$2" 2>/dev/null
  else
    cmp -s "$1" "$2"
  fi
}

problems=0
changed=0
while IFS= read -r file; do
  if [[ -f $assets/$file ]] && same_file "$out/$file" "$assets/$file"; then
    continue
  fi
  if [[ $check -eq 1 ]]; then
    if [[ -f $assets/$file ]]; then
      echo "assets/$file differs from what its source makes" >&2
    else
      echo "assets/$file is missing" >&2
    fi
    problems=$((problems + 1))
  else
    mkdir -p "$(dirname "$assets/$file")"
    cp "$out/$file" "$assets/$file"
    changed=$((changed + 1))
  fi
done < <(generated_files)
while IFS= read -r file; do
  [[ -f $out/$file ]] && continue
  if [[ $check -eq 1 ]]; then
    echo "assets/$file is made by no source" >&2
    problems=$((problems + 1))
  else
    rm "$assets/$file"
    changed=$((changed + 1))
  fi
done < <(committed_files)

trap 'rm -rf "$work"' EXIT
if [[ $check -eq 1 ]]; then
  [[ $problems -eq 0 ]] || fail "$problems generated files are out of date; run scripts/assets.sh"
  echo "assets.sh: every generated asset matches its source"
else
  echo "assets.sh: $changed files written or removed"
fi
