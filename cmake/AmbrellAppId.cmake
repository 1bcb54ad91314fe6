# ambrell_app_id(OUT HOST NAME): the reverse-DNS application id for NAME made
# from the maker's web site host, as desktop files and AppStream want it:
# port and a leading "www." dropped, labels reversed, letters lowered, and each
# label made a valid id element ("-" becomes "_", a leading digit gets "_").
function(ambrell_app_id out host name)
    string(TOLOWER "${host}" h)
    string(REGEX REPLACE ":[0-9]*$" "" h "${h}")
    string(REGEX REPLACE "^www\\." "" h "${h}")
    string(REGEX REPLACE "\\.$" "" h "${h}")
    string(REPLACE "." ";" labels "${h}")
    set(id "")
    foreach(label IN LISTS labels)
        string(REGEX REPLACE "[^a-z0-9_]" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            set(label "_${label}")
        endif()
        if(NOT label STREQUAL "")
            list(PREPEND id "${label}")
        endif()
    endforeach()
    list(APPEND id "${name}")
    list(JOIN id "." joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()
