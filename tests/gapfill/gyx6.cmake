# virbo_test(<name> ${CMAKE_CURRENT_LIST_DIR}/tst_<name>.cpp)
