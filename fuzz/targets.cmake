# The fuzz targets: targets/<name>_fuzz.cpp each hold one
# LLVMFuzzerTestOneInput; corpus/<name>/ holds its seeds and
# regressions/<name>/ the inputs that once broke it. Read by fuzz/ (the
# libFuzzer build) and tests/fuzz/ (the replay in the normal test suite).
set(BRISVEL_FUZZ_TARGETS amount date keywords ini language pdf statementtext)

# Byte-to-text helpers every target uses (textvalues only).
set(BRISVEL_FUZZ_SUPPORT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/targets/fuzzsupport.cpp)
# The OFX end of the road, for the two statement targets.
set(BRISVEL_FUZZ_STATEMENT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/targets/statementoutput.cpp)
