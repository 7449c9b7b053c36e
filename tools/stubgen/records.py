"""The records and arrays that all services share."""

from cpp import Method, is_primitive, optional_type, scalar


def field_name(element):
    return "_to" if element == "to" else element


def field_declaration(element, wire_type):
    if not is_primitive(wire_type):
        return f"    {optional_type(wire_type)} {field_name(element)} = {{}};"
    initial = "false" if scalar(wire_type) == "bool" else f"Unset<{scalar(wire_type)}>"
    return f"    {scalar(wire_type)} {field_name(element)} = {initial};"


def accessors(array):
    if not array.stem:
        return []
    stem, value = array.stem, f"const {optional_type(array.item)} &value"
    if is_primitive(array.item):
        element, read = scalar(array.item), "at(index).value_or(0)"
    else:
        element, read = optional_type(array.item), "at(index)"
    return [
        Method("void", f"add{stem}At", f"{value}, int index", "insert(value, index);"),
        Method("void", f"add{stem}", value, "append(value);"),
        Method(element, f"get{stem}At", "int index", f"return {read};", " const"),
        Method("int", f"get{stem}Index", value, "return indexOf(value);", " const"),
        Method("void", f"set{stem}At", f"{value}, int index", "replace(value, index);"),
    ]


def declarations(types):
    yield from (f"struct {name};" for name in types.all)
    for record in types.records.values():
        yield f"\n/// {record.about}"
        yield f"struct {record.name}{record.base and ' : ' + record.base} {{"
        yield "    static const WireClass wireClass;"
        yield from (field_declaration(*field) for field in record.fields.items())
        yield "};"
    for array in types.arrays.values():
        yield f"\nstruct {array.name} : TypedArray<{optional_type(array.item)}> {{"
        yield "    static const WireClass wireClass;"
        yield "    using TypedArray::TypedArray;"
        yield from (method.declaration() for method in accessors(array))
        yield "};"


def definitions(types):
    for name, record in types.records.items():
        yield f"constexpr WireField fieldsOf{name}[] = {{"
        for element in types.elements(record):
            yield f'    mapping::field<{name}, &{name}::{field_name(element)}>("{element}"),'
        yield "};"
        classes = f"{name}, {record.base}" if record.base else name
        yield f"constinit const WireClass {name}::wireClass = mapping::record<{classes}>(fieldsOf{name});\n"
    for name, array in types.arrays.items():
        yield f"constinit const WireClass {name}::wireClass = mapping::list<{name}>();"
        yield from (method.definition(name) for method in accessors(array))
