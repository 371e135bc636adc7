#!/usr/bin/env bash
# Photographs the settings and every screen behind them, the option panel and the collection screens
# in English and Japanese (and the settings menu in Russian and Korean, to see their titles fit the
# cells), from a prepared state: every dead end found, the diary open, day 1 under way.
# Usage: docs/screens/take_menu_screens.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
out="$root/docs/screens"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen

# The prepared state: the diary open, every dead end found, three deaths, day 1 under way.
prepare() {
  echo "setpref CORVANE_KEY_PRIVATE_OPEN 1"
  echo "setpref CORVANE_KEY_DEAD_CNT 3"
  echo "setpref CORVANE_KEY_MAX_DAY 1"
  echo "setpref CORVANE_KEY_MAX_ROUND 2"
  echo "setpref CORVANE_KEY_TIPS_CHAPTER 1"
  tail -n +2 "$root/content/Scenario_english/dead.csv" | cut -d, -f1 |
    while read -r id; do [ -n "$id" ] && echo "setpref CORVANE_KEY_DEAD_HAVE_$id 1"; done
}

# Title, Menu and each screen in turn; `shot NAME` photographs the frame as NAME_<lang>.png.
tour() {
  cat <<'TOUR'
until scene TitleScene 10
wait 4
press Canvas/SubButtons/ChapterButton
until scene ChapterScene 3
wait 1.5
press Canvas/List/Content/r01_d01
wait 0.5
shot chapter
press Canvas/BtnBack
until scene TitleScene 3
wait 4
press Canvas/FilePromptButton
until scene FileScene 3
wait 1.5
shot files
press Canvas/List/Content/FileItem
until scene MobileScene 2
wait 2
shot document
press Canvas/BtnClose
wait 2
press Canvas/BtnBack
until scene SettingScene 3
wait 1.5
shot settings
press CanvasSetting/Menu/Content/sound
wait 0.6
shot sound_dialog
press CanvasSetting/AudioDialog/Window/BtnCancel
wait 1.2
press CanvasSetting/Menu/Content/gallary
until scene GallaryScene 2
wait 1
press Canvas/Grid/Content/GallaryCell
wait 1
shot gallery_dialog
press Canvas/DeadDialog/Window/BtnClose
wait 0.5
press Canvas/BtnBack
wait 1.2
press CanvasSetting/Menu/Content/credit
until scene AboutScene 3
wait 1.5
shot credits
press Canvas/BtnBack
until scene SettingScene 3
wait 1.2
press CanvasSetting/Menu/Content/contact
until scene ContactScene 3
wait 1.5
shot contact
press Canvas/BtnBack
until scene SettingScene 3
wait 1.2
press CanvasSetting/Menu/Content/lang
until scene LangScene 3
wait 1.5
shot language
press Canvas/BtnBack
until scene SettingScene 3
wait 1.2
press CanvasSetting/Menu/Content/maou
until scene SoundScene 3
wait 1
press Canvas/List/Content/SoundCell
wait 1
shot music_room
press Canvas/BtnBack
until scene SettingScene 3
wait 1.2
press CanvasSetting/Menu/Content/complete
until scene PrivateScene 3
wait 10
shot diary
TOUR
  # the diary's messages to the last, which brings back its back button
  for _ in 1 2 3 4 5 6 7 8 9 10; do printf 'press Canvas/MsgPanel\nwait 5\n'; done
  cat <<'TOUR'
press Canvas/BackBtn
until scene SettingScene 3
wait 1.2
press CanvasSetting/Menu/Content/sketch
until scene LibraryScene 3
wait 1.5
press Canvas/BtnNext
press Canvas/BtnNext
wait 0.5
shot library
press Canvas/BtnBack
until scene SettingScene 3
wait 1.2
press CanvasSetting/Menu/Content/topic
until scene TopicScene 3
until active Canvas/List/Content/Topic1 2
wait 1
shot topics
press Canvas/BtnBack
until scene SettingScene 3
wait 1.2
press CanvasSetting/BtnBack
until scene TitleScene 3
wait 4
press Canvas/LoadButton
until scene MainScene 10
wait 8
press CanvasMain/PlayButton
until active CanvasMain/CanvasBlock/MenuCmdPanel/BtnWiki 20
press CanvasMain/CanvasBlock/MenuCmdPanel/BtnWiki
until scene MobileScene 2
wait 2
shot phone
press Canvas/BtnClose
wait 2
press CanvasMain/CanvasBlock/HeaderPanel/BtnOption
wait 0.6
shot option_panel
press CanvasMain/OptionDialog/BtnLog
until scene LogScene 2
wait 1.5
shot log
TOUR
}

for lang in english japanese; do
  short=en; [ "$lang" = japanese ] && short=ja
  script="$work/tour.$lang.txt"
  { prepare
    echo "setpref CORVANE_KEY_DAY 1"
    echo "setpref CORVANE_KEY_END_SCENARIO d01r1_s02"
    tour
  } | sed "s|^shot \(.*\)|screenshot $out/\1_$short.png|" >"$script"
  "$build/app/corvane" --headless --script "$script" --content "$root/content" --data-dir "$work/data-$lang" --lang "$lang"
done

for lang in russian korea; do
  short=ru; [ "$lang" = korea ] && short=ko
  script="$work/menu.$lang.txt"
  { prepare
    printf 'until scene TitleScene 10\nwait 4\npress Canvas/SubButtons/OptionButton\nuntil scene SettingScene 3\nwait 1.5\n'
    echo "screenshot $out/settings_$short.png"
  } >"$script"
  "$build/app/corvane" --headless --script "$script" --content "$root/content" --data-dir "$work/data-$lang" --lang "$lang"
done
