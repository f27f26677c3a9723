#!/bin/sh
# The tournament and the store's dialogs in German and in Japanese on the narrowest screen shape, each on a data
# folder of its own: the language is chosen in a first run and shows from the next start.
set -e
for language in german japanese; do
    sh "$(dirname "$0")/one_language.sh" "$1" "$language"
done
