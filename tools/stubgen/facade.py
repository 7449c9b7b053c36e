"""A service's typed facade, with its interface, request records and result events."""

from cpp import CONSTRUCTOR_PARAMETERS, TOKEN, Method, argument_type, arguments, call_method, header, result_type


def first_forms(service):
    """The operations that have a request record, a last result and a result event of their own."""
    return [operation for operation in service.methods if not operation.form_of]


def event_type(service, operation):
    return f"{service.package}::{operation.stem}ResultEvent"


def request_type(service, operation):
    return f"std::shared_ptr<{service.package}::{operation.stem}_request>"


def observable(cpp_type, name, member):
    yield Method(cpp_type, name, "", f"return {member};", " const")
    yield Method("void", name, f"{cpp_type} value", f'write({member}, std::move(value), "{name}");')


def listener_adder(name, event, constant):
    parameters = f"const QObject *context, std::function<void(const {event} &)> listener"
    body = f"addListener({event}::{constant}, context, std::move(listener));"
    return Method("void", f"add{name}EventListener", parameters, body)


def public_methods(service, operation):
    name, shared = operation.name, operation.wire_name
    given = arguments((service.extension(operation) or operation).inputs)
    handler = f"&{service.facade}::_{shared}_populate_results"
    yield call_method(service, operation, f"return track(_baseService.{name}({given}), {handler});")

    fields = service.request_inputs(operation)
    read = f"const auto &request = stored(_{shared}_request); " if fields else ""
    yield Method(TOKEN, f"{name}_send", "", f"{read}return {shared}({arguments(fields, 'request.')});")
    yield from observable(result_type(operation.output), f"{name}_lastResult", f"_{shared}_lastResult")
    yield listener_adder(name, event_type(service, operation), f"{operation.stem}_RESULT")
    if fields:
        yield from observable(request_type(service, operation), f"{name}_request_var", f"_{shared}_request")


def interface_methods(service):
    for operation in service.methods:
        if not operation.facade_only:
            yield from public_methods(service, operation)
    yield Method(f"{service.binding} &", "getWebService", "", "return _baseService;")


def facade_only_methods(service):
    for operation in service.methods:
        if operation.facade_only:
            yield from public_methods(service, operation)
    yield listener_adder(f"{service.facade}Fault", "FaultEvent", "FAULT")


def result_handlers(service):
    for operation in first_forms(service):
        last = f"{operation.name}_lastResult"
        body = f'publish<{event_type(service, operation)}>(completion, _{last}, "{last}");'
        yield Method("void", f"_{operation.name}_populate_results", "const ResultEvent &completion", body)


def data_members(service):
    yield f"    {service.binding} _baseService;"
    for operation in first_forms(service):
        if operation.inputs:
            yield f"    {request_type(service, operation)} _{operation.name}_request;"
        yield f"    {result_type(operation.output)} _{operation.name}_lastResult{{}};"


def requests(service):
    for operation in first_forms(service):
        if fields := service.request_inputs(operation):
            yield f"struct {operation.stem}_request {{"
            yield from (f"    {argument_type(wire_type)} in{index} = {{}};" for index, wire_type in enumerate(fields))
            yield "};"


def result_events(service):
    for operation in first_forms(service):
        stem = operation.stem
        yield f"struct {stem}ResultEvent : TypedResultEvent<{result_type(operation.output)}> {{"
        yield f'    static constexpr QLatin1StringView {stem}_RESULT{{"{stem}_result"}};'
        yield f"    {stem}ResultEvent() : TypedResultEvent({stem}_RESULT) {{}}"
        yield "};"


def headers(service):
    records, package = "service/common/Records.h", f"velk::{service.package}"
    yield "Requests.h", header([records], requests(service), namespace=package)
    yield "ResultEvents.h", header(
        [records, "service/common/TypedResultEvent.h"], result_events(service), namespace=package
    )
    includes = map(service.include, [f"{service.binding}.h", "Requests.h", "ResultEvents.h"])
    yield f"{service.interface}.h", header(includes, [
        f"class {service.interface}\n{{\npublic:",
        f"    virtual ~{service.interface}() = default;\n",
        *(method.declaration("virtual ", " = 0") for method in interface_methods(service)),
        "};",
    ])
    yield f"{service.facade}.h", header(["service/common/ServiceFacade.h", service.include(f"{service.interface}.h")], [
        f"class {service.facade} : public {service.interface}, public ServiceFacade\n{{\npublic:",
        f"    explicit {service.facade}({CONSTRUCTOR_PARAMETERS.format(' = {}')});",
        f"    ~{service.facade}() override;\n",
        *(method.declaration(after=" override") for method in interface_methods(service)),
        *(method.declaration() for method in facade_only_methods(service)),
        "\nprivate:",
        *(method.declaration() for method in result_handlers(service)),
        "",
        *data_members(service),
        "};",
    ])


def definitions(service):
    facade = service.facade
    yield f"\n{facade}::{facade}({CONSTRUCTOR_PARAMETERS.format('')}) : _baseService(destination, rootURL) {{}}"
    yield f"{facade}::~{facade}() = default;"
    for methods in (interface_methods, facade_only_methods, result_handlers):
        yield from (method.definition(facade) for method in methods(service))
