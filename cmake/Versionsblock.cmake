# tk3_versionsblock(TARGET program FILEVERSION 1.3.4.0 [PRODUCTVERSION ...] [texts...])
#
# Stores a version block in the program file of TARGET, which TDFFileInfo reads back
# (the program shows its FileVersion in caption and Info dialog). The block has the
# layout of a Windows version resource, kept as a byte array in the program's data,
# so it works the same on every platform. Call it in the folder that creates TARGET.
#
# Numbers (defaults in brackets):
#   FILEVERSION      required, one to four numbers 0..65535: 1.3.4.0
#   PRODUCTVERSION   [FILEVERSION]
#   FILEFLAGSMASK [0x3F]  FILEFLAGS [0]  FILEOS [4, VOS__WINDOWS32]
#   FILETYPE [1, VFT_APP]  FILESUBTYPE [0]  LANGUAGE [0x0407, German]  CODEPAGE [1252]
# Texts of the string table, each left out when not given; FileVersion and
# ProductVersion take the version texts above:
#   COMPANYNAME FILEDESCRIPTION INTERNALNAME LEGALCOPYRIGHT LEGALTRADEMARKS
#   ORIGINALFILENAME PRODUCTNAME COMMENTS SPECIALBUILD PRIVATEBUILD
include_guard(GLOBAL)

function(tk3_versionsblock)
  set(zahlen FILEVERSION PRODUCTVERSION FILEFLAGSMASK FILEFLAGS FILEOS FILETYPE FILESUBTYPE LANGUAGE CODEPAGE)
  # Argument name and key of the string table, in pairs, in the order the table gets
  # them. FILEVERSIONTEXT and PRODUCTVERSIONTEXT are set below, not by the caller.
  set(texte
    COMPANYNAME CompanyName  FILEDESCRIPTION FileDescription  FILEVERSIONTEXT FileVersion
    INTERNALNAME InternalName  LEGALCOPYRIGHT LegalCopyright  LEGALTRADEMARKS LegalTrademarks
    ORIGINALFILENAME OriginalFilename  PRODUCTNAME ProductName  PRODUCTVERSIONTEXT ProductVersion
    COMMENTS Comments  SPECIALBUILD SpecialBuild  PRIVATEBUILD PrivateBuild)
  set(textArgumente ${texte})
  list(FILTER textArgumente INCLUDE REGEX "^[A-Z]+$")
  list(REMOVE_ITEM textArgumente FILEVERSIONTEXT PRODUCTVERSIONTEXT)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TARGET;${zahlen};${textArgumente}" "")

  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tk3_versionsblock: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET "${ARG_TARGET}")
    message(FATAL_ERROR "tk3_versionsblock: TARGET '${ARG_TARGET}' is not a target")
  endif()
  if(NOT TARGET versionsblock_erzeuger)
    message(FATAL_ERROR "tk3_versionsblock: the build tool versionsblock_erzeuger (common/versionsinfo) must come first")
  endif()
  set(versionsmuster "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
  if(NOT ARG_FILEVERSION MATCHES "${versionsmuster}")
    message(FATAL_ERROR "tk3_versionsblock: FILEVERSION '${ARG_FILEVERSION}' is not a version like 1.3.4.0")
  endif()
  if(NOT DEFINED ARG_PRODUCTVERSION)
    set(ARG_PRODUCTVERSION ${ARG_FILEVERSION})
  elseif(NOT ARG_PRODUCTVERSION MATCHES "${versionsmuster}")
    message(FATAL_ERROR "tk3_versionsblock: PRODUCTVERSION '${ARG_PRODUCTVERSION}' is not a version like 1.3.4.0")
  endif()
  foreach(standard FILEFLAGSMASK=0x3F FILEFLAGS=0 FILEOS=4 FILETYPE=1 FILESUBTYPE=0 LANGUAGE=0x0407 CODEPAGE=1252)
    string(REPLACE "=" ";" paar ${standard})
    list(GET paar 0 name)
    if(NOT DEFINED ARG_${name})
      list(GET paar 1 ARG_${name})
    endif()
  endforeach()

  set(inhalt "")
  foreach(name ${zahlen})
    string(APPEND inhalt "${name}=${ARG_${name}}\n")
  endforeach()
  set(ARG_FILEVERSIONTEXT ${ARG_FILEVERSION})
  set(ARG_PRODUCTVERSIONTEXT ${ARG_PRODUCTVERSION})
  while(texte)
    list(POP_FRONT texte name schluessel)
    if(DEFINED ARG_${name})
      if(ARG_${name} MATCHES "[\r\n]")
        message(FATAL_ERROR "tk3_versionsblock: ${name} must be one line")
      endif()
      string(APPEND inhalt "${schluessel}=${ARG_${name}}\n")
    endif()
  endwhile()

  # The details file is rewritten only when it changes, so an unchanged version does
  # not rebuild the program.
  set(basis ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_versionsblock)
  file(WRITE ${basis}.txt.neu "${inhalt}")
  configure_file(${basis}.txt.neu ${basis}.txt COPYONLY)
  add_custom_command(
    OUTPUT ${basis}.cpp
    COMMAND versionsblock_erzeuger ${basis}.txt ${basis}.cpp
    DEPENDS versionsblock_erzeuger ${basis}.txt
    COMMENT "Versionsblock for ${ARG_TARGET} (${ARG_FILEVERSION})"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${basis}.cpp)
endfunction()
