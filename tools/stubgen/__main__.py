"""Usage: stubgen OUTPUT_FOLDER RECORDS_TABLE SERVICE_TABLE...

Writes the C++ of each table into the folder of OUTPUT_FOLDER that corresponds to the table's own.
"""

import sys
from pathlib import Path

import binding
import facade
import records
from contract import Service, Types
from cpp import header, source


def service_files(service):
    yield from binding.headers(service)
    yield from facade.headers(service)
    # One source file for a service: several would each pay for the same includes.
    includes = [service.include(f"{name}.h") for name in (service.facade, service.holder)]
    yield f"{service.facade}.cpp", source(
        [*includes, "soap/OperationDescriptor.h"], binding.definitions(service), facade.definitions(service)
    )


def record_files(types):
    yield "Records.h", header(["soap/TypedArray.h", "soap/Types.h", "soap/WireClass.h"], records.declarations(types))
    yield "Records.cpp", source(["service/common/Records.h", "soap/WireMapping.h"], records.definitions(types))


def write(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in files:
        (folder / name).write_text(text, encoding="utf-8")


def main(output, records_table, *service_tables):
    types = Types(records_table)
    write(output / records_table.parent, record_files(types))
    for table in service_tables:
        write(output / table.parent, service_files(Service(table, types)))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
