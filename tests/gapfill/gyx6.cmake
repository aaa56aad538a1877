virbo_test(gyx6 ${CMAKE_CURRENT_LIST_DIR}/tst_gyx6.cpp)
