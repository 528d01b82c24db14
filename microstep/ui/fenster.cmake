# lumbra's main window, its microcode editor, the program that wires them (TLumbraProgramm)
# and the program lumbra itself, beside quarzo and tk3.
target_sources(microstep_ui PRIVATE
  lumbrafenstertexte.h
  werkzeugbilder.h werkzeugbilder.cpp
  mcdlg.h mcdlg.cpp
  form1.h form1.cpp
  lumbraprogramm.h lumbraprogramm.cpp
)
target_link_libraries(microstep_ui PUBLIC versionsinfo_core)

add_executable(lumbra WIN32 main.cpp)
target_link_libraries(lumbra PRIVATE microstep_ui)
# The version block that the caption and the Info dialog read back from the program file.
tk3_versionsblock(TARGET lumbra FILEVERSION 1.0.2.0
  PRODUCTNAME "Lumbra"
  FILEDESCRIPTION "Datenpfad des Mikroprozessorsystems TK3 in Mikroschritten"
  INTERNALNAME "lumbra"
  ORIGINALFILENAME "lumbra")
install(TARGETS lumbra RUNTIME DESTINATION ${TK3_INSTALL_PROGRAMME})

# Tool that takes the README's screenshot (not shipped beside the program).
add_executable(lumbra_bildschirmfoto werkzeuge/bildschirmfoto.cpp)
target_link_libraries(lumbra_bildschirmfoto PRIVATE microstep_ui tk3_testhilfen)
set_target_properties(lumbra_bildschirmfoto PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/werkzeuge)
