<?php
// PHP's SoapServer at the four services' paths, for `php -S`. It takes any operation, writes what it decoded
// to heard.json in the working directory, and answers with the value in answer.json.

const NAMESPACES = [
    '/qarn_pdacontroller/services/GuiPdaController' => 'qarn_pdacontroller',
    '/qarn_str/services/AppServiceTracking' => 'qarn:str',
    '/qarn_resman/services/AppResourceManagement' => 'qarn:resman',
    '/qarn_clicon/services/GuiClientController' => 'qarn:clicon',
];

class AnyService
{
    public function __call(string $operation, array $arguments)
    {
        file_put_contents('heard.json', json_encode([
            'operation' => $operation,
            'arguments' => $arguments,
            'action' => $_SERVER['HTTP_SOAPACTION'],
            'user' => $_SERVER['PHP_AUTH_USER'],
        ]));
        return new SoapParam(json_decode(file_get_contents('answer.json'))->value, $operation . 'Return');
    }
}

$server = new SoapServer(null, ['uri' => NAMESPACES[$_SERVER['REQUEST_URI']]]);
$server->setObject(new AnyService());
$server->handle();
