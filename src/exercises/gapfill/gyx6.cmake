target_sources(virbo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/gaptextfield.h
    ${CMAKE_CURRENT_LIST_DIR}/changedgap.h ${CMAKE_CURRENT_LIST_DIR}/changedgap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ex6material.h ${CMAKE_CURRENT_LIST_DIR}/ex6material.cpp
)
target_sources(virbo_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/gyx6.h ${CMAKE_CURRENT_LIST_DIR}/gyx6.cpp
)
