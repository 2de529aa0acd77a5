#!/bin/sh
# Usage: check_freestanding.sh NM OBJDUMP OBJECT
# Fails when the combined viewer object needs anything but the platform's
# functions and memcpy/memset/memcmp, or carries static constructors.
set -eu
nm=$1 objdump=$2 object=$3

undefined=$("$nm" -u -C "$object" | sed -e 's/^ *U //')
foreign=$(printf '%s\n' "$undefined" | grep -v -e '^platform::' -e '^memcpy$' -e '^memset$' \
  -e '^memcmp$' -e '^$' || true)
if [ -n "$foreign" ]; then
  echo "$object needs symbols outside the platform:"
  printf '  %s\n' "$foreign"
  exit 1
fi

constructors=$("$objdump" -h "$object" | grep -E '\.(init_array|ctors)' || true)
if [ -n "$constructors" ]; then
  echo "$object has static constructors:"
  printf '%s\n' "$constructors"
  exit 1
fi
echo "$object: $(printf '%s\n' "$undefined" | grep -c . || true) undefined symbols, all allowed"
