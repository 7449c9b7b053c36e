"""The contract tables as objects."""

import tomllib
from dataclasses import dataclass, field


def load(table):
    return tomllib.loads(table.read_text(encoding="utf-8"))


def is_simple(wire_type):
    return ":" in wire_type


@dataclass
class Record:
    name: str
    about: str
    fields: dict
    base: str = ""
    schema: str = "transfer"
    not_nillable: list = field(default_factory=list)

    @property
    def type_name(self):
        return self.name

    @property
    def references(self):
        return [self.base, *self.fields.values()] if self.base else self.fields.values()

    def is_nillable(self, element):
        wire_type = self.fields[element]
        return element not in self.not_nillable and (wire_type == "xsd:dateTime" or not wire_type.startswith("xsd:"))


@dataclass
class Array:
    name: str
    item: str
    stem: str = ""

    @property
    def schema(self):
        return "service" if self.stem else "transfer"

    @property
    def type_name(self):
        return self.name if self.stem else f"{self.item}[]"

    @property
    def references(self):
        return [self.item]


class Types:
    """All records and arrays."""

    def __init__(self, table):
        data = load(table)
        self.records = {name: Record(name, **row) for name, row in data["records"].items()}
        self.arrays = {name: Array(name, **row) for name, row in data["arrays"].items()}
        self.all = self.records | self.arrays

    def prefixed(self, wire_type):
        if is_simple(wire_type):
            return wire_type
        return f"{self.all[wire_type].schema}:{self.all[wire_type].type_name}"

    def elements(self, record):
        """The elements of a record in wire order, which puts those of its base first."""
        return (self.elements(self.records[record.base]) if record.base else []) + list(record.fields)

    def reached_from(self, wire_types):
        reached, pending = set(), list(wire_types)
        while pending:
            name = pending.pop()
            if not is_simple(name) and name not in reached:
                reached.add(name)
                pending += self.all[name].references
        return [declared for name, declared in self.all.items() if name in reached]


@dataclass
class Operation:
    name: str
    inputs: list
    output: str
    facade_only: bool = False
    form_of: str = ""
    extends: str = ""

    @classmethod
    def from_row(cls, name, row):
        return cls(name, row.pop("in", []), row.pop("out", ""), **row)

    @property
    def wire_name(self):
        return self.form_of or self.extends or self.name

    @property
    def stem(self):
        """What the names of its request record and result event start with."""
        return self.wire_name[0].upper() + self.wire_name[1:]


class Service:
    def __init__(self, table, types):
        data = load(table)
        self.types = types
        self.folder = table.parent
        self.package = table.parts[0]
        self.facade = f"{table.stem}Service"
        self.interface = f"I{self.facade}"
        self.binding = f"Base{self.facade}"
        self.holder = f"{self.binding}Schema"
        self.namespace = data["namespace"]
        self.path = data["path"]
        self.schemas = data["schemas"]
        self.field_types = data.get("field_types", {})
        self.operations = [Operation.from_row(*row) for row in data["operations"].items()]
        self.signatures = self.operations + [Operation.from_row(*row) for row in data.get("schema_only", {}).items()]
        self.methods = [operation for operation in self.operations if not operation.extends]
        self.declared_types = types.reached_from(
            part for operation in self.signatures for part in [*operation.inputs, operation.output] if part
        )

    def include(self, file):
        return f"service/{self.folder.as_posix()}/{file}"

    def extension(self, operation):
        """The form of an operation that has one more part, if there is one."""
        return next((other for other in self.operations if other.extends == operation.name), None)

    def request_inputs(self, operation):
        """The types of the fields of the request record that an operation uses."""
        first_form = next(other for other in self.operations if other.name == operation.wire_name)
        return (self.extension(first_form) or first_form).inputs
