# The drawn data path: every control forwards to lumbra's core and shows its state.
tk3_test(tst_datenpfadansicht SOURCES tst_datenpfadansicht.cpp ../microstep/lumbrafixture.h LIBS microstep_ui tk3_testhilfen GUI)
