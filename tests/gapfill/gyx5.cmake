virbo_test(gyx5 ${CMAKE_CURRENT_LIST_DIR}/tst_gyx5.cpp)
