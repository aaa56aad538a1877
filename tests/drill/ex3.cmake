virbo_test(alak ${CMAKE_CURRENT_LIST_DIR}/tst_alak.cpp)
virbo_test(ex3material ${CMAKE_CURRENT_LIST_DIR}/tst_ex3material.cpp)
