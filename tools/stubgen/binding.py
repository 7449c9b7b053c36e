"""A service's schema holder and binding."""

from contract import Record
from cpp import CONSTRUCTOR_PARAMETERS, arguments, call_method, header

GENERIC = {"soapenc:string", "soapenc:boolean", "soapenc:int", "soapenc:long", "soapenc:double"}


def methods(service):
    for operation in service.methods:
        given = arguments(operation.inputs)
        call = f'invoke("{operation.name}", {{{given}}})'
        if extension := service.extension(operation):
            last = f"in{len(operation.inputs)}"
            call = f'{last} ? invoke("{extension.name}", {{{given}, *{last}}}) : {call}'
        yield call_method(service, operation, f"return {call};")


def headers(service):
    yield f"{service.holder}.h", header(["service/common/ServiceSchema.h"], [
        f"struct {service.holder} : ServiceSchema {{",
        f"    {service.holder}();",
        "};",
    ])
    yield f"{service.binding}.h", header(["service/common/Records.h", "service/common/ServiceBinding.h"], [
        f"class {service.binding} : public ServiceBinding\n{{\npublic:",
        f'    static constexpr QLatin1StringView Path{{"{service.path}"}};\n',
        f"    explicit {service.binding}({CONSTRUCTOR_PARAMETERS.format(' = {}')});\n",
        *(method.declaration() for method in methods(service)),
        "};",
    ])


class Tables:
    """Collects the constant tables of one service. Equal lists of elements are written once."""

    def __init__(self, service):
        self.service = service
        self.element_lists = {}

    def elements(self, rows):
        prefixed = self.service.types.prefixed
        text = ", ".join(
            f'{{"{name}", "{prefixed(wire_type)}"{", true" * nillable}}}' for name, wire_type, nillable in rows
        )
        return self.element_lists.setdefault(text, f"elements{len(self.element_lists)}") if text else "{}"

    def messages(self, operation, inputs, output):
        name = operation.wire_name
        parts = self.elements((f"in{index}", wire_type, False) for index, wire_type in enumerate(inputs))
        returned = self.elements([(f"{name}Return", output, False)] if output else [])
        return f'{{"{name}", {parts}}}, {{"{name}Response", {returned}}}'

    def wrappers(self, operation):
        inputs = ["soapenc:string" if wire_type == "xsd:string" else wire_type for wire_type in operation.inputs]
        return self.messages(operation, inputs, operation.output)

    def descriptor(self, operation):
        *inputs, output = ("xsd:Object" if part in GENERIC else part for part in [*operation.inputs, operation.output])
        return f'{{"{operation.name}", {self.messages(operation, inputs, output)}}}'

    def complex_type(self, declared):
        prefixed = self.service.types.prefixed
        if not isinstance(declared, Record):
            return f'{{.name = "{declared.type_name}", .arrayType = "{prefixed(declared.item)}[]"}}'
        fields = declared.fields | self.service.field_types.get(declared.name, {})
        elements = self.elements((name, wire_type, declared.is_nillable(name)) for name, wire_type in fields.items())
        return f'{{"{declared.name}", "{declared.base and prefixed(declared.base)}", {elements}}}'

    def lines(self):
        service = self.service
        tables = {
            f"ComplexType {schema}Types": [self.complex_type(t) for t in service.declared_types if t.schema == schema]
            for schema in service.schemas
        }
        tables["Message wrappers"] = [self.wrappers(operation) for operation in service.signatures]
        tables["OperationDescriptor operations"] = [self.descriptor(operation) for operation in service.operations]
        tables["ServiceBinding::Registration registrations"] = [
            f'{{"{service.types.prefixed(t.name)}", &{t.name}::wireClass}}' for t in service.declared_types
        ]
        for text, name in self.element_lists.items():
            yield f"constexpr ElementDeclaration {name}[] = {{{text}}};"
        for name, rows in tables.items():
            yield from [f"\nconstexpr {name}[] = {{", *(f"    {row}," for row in rows), "};"]


def definitions(service):
    yield from Tables(service).lines()
    yield f'\nconstexpr std::string_view serviceNamespace = "{service.namespace}";\n'
    yield f"{service.holder}::{service.holder}() : ServiceSchema(serviceNamespace)\n{{"
    for schema in service.schemas:
        yield f'    add("{schema}", {schema}Types{", wrappers" * (schema == "service")});'
    yield "}\n"
    yield f"{service.binding}::{service.binding}({CONSTRUCTOR_PARAMETERS.format('')})"
    contract = "{Path, serviceNamespace, operations, registrations}"
    yield f"    : ServiceBinding(destination, rootURL, {contract}, {service.holder}())\n{{}}\n"
    yield from (method.definition(service.binding) for method in methods(service))
