# helix_messages(<target> <root>)
#
# Makes a library of the C++ that protoc generates from every .proto file below <root>. The code
# stays in the build folder and is included by its import path: "brisko/gameapi/common.pb.h".
function(helix_messages target root)
  set(output ${PROJECT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${output})
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS ${root}/*.proto)
  set(generated)
  foreach(schema ${schemas})
    file(RELATIVE_PATH name ${root} ${schema})
    string(REGEX REPLACE "\\.proto$" "" name ${name})
    list(APPEND generated ${output}/${name}.pb.h ${output}/${name}.pb.cc)
  endforeach()

  add_custom_command(OUTPUT ${generated}
    COMMAND protobuf::protoc --proto_path=${root} --cpp_out=${output} ${schemas}
    DEPENDS ${schemas} protobuf::protoc
    COMMENT "Generating the game API's messages"
    VERBATIM)

  add_library(${target} STATIC ${generated})
  target_include_directories(${target} SYSTEM PUBLIC ${output})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
  # A few messages a minute are not worth the optimiser's time.
  target_compile_options(${target} PRIVATE -O0 -g0)
endfunction()
