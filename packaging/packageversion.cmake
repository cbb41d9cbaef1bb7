# SPDX-FileCopyrightText: 2026 the Tetraquiz English developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package's version: the program's version, "+e" and the shipped
# bank's edition (1.0+e2). A release that changes only the bank raises its
# edition and with it the package version, so apt takes the new package as an
# upgrade; the first package, "1.0", sorts below every "1.0+eN", and a new
# program version above every edition of the last one.
#
# Also a script: cmake -DTQ_PROGRAM_VERSION=1.0 -DTQ_BANK_SOURCE=bank.txt -P
# packageversion.cmake prints the version that bank would give.

# The edition named by the bank text's "edition: N" line; 1 without one, as
# the bank tool counts it.
function(tq_bank_edition bank_source out_var)
  file(STRINGS "${bank_source}" lines REGEX "^[ \t]*edition[ \t]*:")
  set(edition 1)
  if(lines)
    list(GET lines 0 line)
    if(NOT line MATCHES "^[ \t]*edition[ \t]*:[ \t]*([0-9]+)[ \t]*$")
      message(FATAL_ERROR "${bank_source}: the edition line \"${line}\" names no whole number")
    endif()
    math(EXPR edition "${CMAKE_MATCH_1}")
  endif()
  set(${out_var} ${edition} PARENT_SCOPE)
endfunction()

function(tq_package_version program_version bank_source out_var)
  tq_bank_edition("${bank_source}" edition)
  set(${out_var} "${program_version}+e${edition}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tq_package_version("${TQ_PROGRAM_VERSION}" "${TQ_BANK_SOURCE}" version)
  message("${version}")
endif()
