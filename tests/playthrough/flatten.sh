#!/bin/sh
# Prints a playthrough script with its includes read in place, for tools that add lines to a copy
# of it (screenshots at anchors): flatten.sh SCRIPT
dir=$(dirname "$1")
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    "include "*) "$0" "$dir/${line#include }" ;;
    *) printf '%s\n' "$line" ;;
  esac
done <"$1"
