# Exercise 3's pure parts: its material and persons, and the verb-ending engine.
target_sources(virbo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/alak.h ${CMAKE_CURRENT_LIST_DIR}/alak.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ex3material.h ${CMAKE_CURRENT_LIST_DIR}/ex3material.cpp
)
