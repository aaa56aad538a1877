virbo_test(gyx2 ${CMAKE_CURRENT_LIST_DIR}/tst_gyx2.cpp)
virbo_test(gyx2run ${CMAKE_CURRENT_LIST_DIR}/tst_gyx2run.cpp)
virbo_test(gyx2verbs ${CMAKE_CURRENT_LIST_DIR}/tst_gyx2verbs.cpp)
