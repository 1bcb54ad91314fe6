include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/AmbrellAppId.cmake)
foreach(case
        "www.norvelt.example|example.norvelt.Ambrell"
        "WWW.Norvelt.Example:8080|example.norvelt.Ambrell"
        "norvelt.example|example.norvelt.Ambrell"
        "downloads.my-site.co.uk|uk.co.my_site.downloads.Ambrell"
        "127.0.0.1:9|_1._0._0._127.Ambrell"
        "localhost|localhost.Ambrell")
    string(REPLACE "|" ";" pair "${case}")
    list(GET pair 0 host)
    list(GET pair 1 want)
    ambrell_app_id(got "${host}" Ambrell)
    if(NOT got STREQUAL want)
        message(SEND_ERROR "${host}: got ${got}, want ${want}")
    endif()
endforeach()
