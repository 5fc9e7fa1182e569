#!/bin/sh
# Stands in for a started program: writes how it was asked to show its window and its
# arguments, one a line, into the file beside it named after it with ".args".
{
    printf 'show=%s\n' "$QELVO_SHOW_WINDOW"
    for argument in "$@"; do
        printf '%s\n' "$argument"
    done
} > "$0.args.part" && mv "$0.args.part" "$0.args"
