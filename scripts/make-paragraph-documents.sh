#!/usr/bin/env bash
# Writes the paragraph documents of the Word specification (data/WordDoc/<language>/*.docx) whose
# plain-text sources (data/paragraph-sources/<language>.txt) changed; the others stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset dev >/dev/null
cmake --build --preset dev --target test_offer
ZEF_WRITE_PARAGRAPH_DOCUMENTS=1 QT_QPA_PLATFORM=offscreen \
  build/dev/tests/test_offer --gtest_filter='ParagraphDocuments.*'
